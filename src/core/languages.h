// The languages the game speaks: English, in which every text is written, and the ones its
// catalogues translate into (po/LINGUAS), each named as its own speakers name it. The
// dialog's "Language" choice offers them in this order, after the desktop's language.
#pragma once

#include <array>
#include <string_view>

namespace tarrabel {

struct LanguageName {
    std::string_view Code;  // ISO 639-1, as in po/LINGUAS and the catalogues' folders
    std::string_view Name;  // in the language itself
};

inline constexpr std::array<LanguageName, 6> kLanguages = {{
    {"en", "English"},
    {"fr", "Français"},
    {"el", "Ελληνικά"},
    {"tr", "Türkçe"},
    {"de", "Deutsch"},
    {"es", "Español"},
}};

// English: the texts as the code writes them, no catalogue.
inline constexpr std::string_view kEnglish = "en";

// The setting that follows the desktop (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) rather than
// naming a language.
inline constexpr std::string_view kDesktopLanguage = "auto";

// The language's place in kLanguages; -1 for one the game does not speak.
constexpr int LanguageIndex(std::string_view code) {
    for (size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i].Code == code) return int(i);
    return -1;
}

}  // namespace tarrabel
