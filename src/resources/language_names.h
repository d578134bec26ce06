// The names of the pictures that have words in them, in the other languages the game speaks.
// The suit and pass announcements, the score sheet with its title and the rules pages are
// drawn in English and again in every language of po/LINGUAS. A language's copy carries the
// language's code before its extension ("PASS.BMP" in Greek is "PASS.el.png"), and the
// sharper sets name it the usual way after that ("PASS.el@2x.png", resources/density_names.h);
// a four-colour plaque is named for its colour first ("CLUBS_4c.el.png"). The copies are PNG
// files at 1x too: nothing of the old game reads them, and a rules page is a megabyte as a BMP.
//
// The art tool names its pictures with these, the unpacking writes out the copies of the
// player's language only (beside the English pictures, which stand in for a language that
// has no copy of its own), and the table loads a picture's copy in its language where there
// is one. Header only: the art tool links no game library.
#pragma once

#include <string>
#include <string_view>

namespace tarrabel {

// English is the language of the pictures' own names: the empty code, or "en".
inline bool IsEnglish(std::string_view language) {
    return language.empty() || language == "en";
}

// A code as po/LINGUAS writes it: two or three lower-case letters ("el", "tr"), perhaps with
// a country ("pt_BR").
inline bool IsLanguageCode(std::string_view code) {
    const size_t underscore = code.find('_');
    const std::string_view language = code.substr(0, underscore);
    if (language.size() < 2 || language.size() > 3) return false;
    for (const char c : language)
        if (c < 'a' || c > 'z') return false;
    if (underscore == std::string_view::npos) return true;
    const std::string_view country = code.substr(underscore + 1);
    if (country.size() != 2) return false;
    for (const char c : country)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

// The name of picture `file` (its 1x English name) in `language`: the file itself in
// English; otherwise its stem, a dot, the code and ".png" ("RulesPage_1.BMP" in Greek:
// "RulesPage_1.el.png").
inline std::string LanguagePictureName(std::string_view file, std::string_view language) {
    if (IsEnglish(language)) return std::string(file);
    const size_t dot = file.rfind('.');
    std::string name(file.substr(0, dot));
    name += '.';
    name += language;
    name += ".png";
    return name;
}

// The language whose copy a picture file is, at any density: "el" for "PASS.el.png" and
// "PASS.el@3x.png"; empty for an English picture and for every other file.
inline std::string_view LanguageOfFileName(std::string_view file) {
    const size_t dot = file.rfind('.');
    if (dot == std::string_view::npos) return {};
    std::string_view stem = file.substr(0, dot);
    // A sharper set's "@kx".
    if (stem.size() >= 3 && stem[stem.size() - 3] == '@' &&
        (stem.back() == 'x' || stem.back() == 'X'))
        stem.remove_suffix(3);
    const size_t marker = stem.rfind('.');
    if (marker == std::string_view::npos) return {};
    const std::string_view code = stem.substr(marker + 1);
    return IsLanguageCode(code) ? code : std::string_view{};
}

}  // namespace tarrabel
