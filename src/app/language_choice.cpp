/*
 * Works out which language a start speaks and loads that language's catalogue. Locale names are
 * reduced to a lower-case code. DesktopLanguage walks the environment variables in order, and
 * ChooseLanguage ranks the command line over the setting over the desktop. LanguageShelf reads
 * each catalogue at most once, from the folders LocaleFolders lists. It remembers the last
 * catalogue it handed out, so that a read failure is reported in the language spoken so far.
 */
#include "app/language_choice.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "app/message_texts.h"
#include "core/languages.h"
#include "narration/fill_in.h"

namespace tarrabel {

namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool Spoken(std::string_view code) {
    return LanguageIndex(code) >= 0;
}

}  // namespace

// Only the leading letters count. "el_GR.UTF-8" has 2 letters, then '_', so it is true. "C.UTF-8"
// has 1 letter and "english" has 7, so both are false.
bool NamesALanguage(std::string_view locale) {
    // language[_territory][.codeset][@modifier]: the language is two or three letters.
    size_t letters = 0;
    while (letters < locale.size() && IsLetter(locale[letters]))
        ++letters;
    const bool ends = letters == locale.size() || locale[letters] == '_' ||
                      locale[letters] == '.' || locale[letters] == '@';
    return (letters == 2 || letters == 3) && ends;
}

// Copies the two or three leading letters in lower case, so "EL_gr" gives "el". A name without a
// language gives English.
std::string LanguageOfLocaleName(std::string_view locale) {
    if (!NamesALanguage(locale)) return std::string(kEnglish);
    size_t letters = 0;
    while (IsLetter(locale[letters]))
        ++letters;
    std::string code;
    for (size_t i = 0; i < letters; ++i)
        code += Lower(locale[i]);
    return code;
}

// With LANGUAGE="xx:fr_FR", "xx" is not spoken but is remembered as the first entry, and "fr" is
// returned. With only unspoken entries, the first one is returned, and ChooseLanguage later turns
// it into English. Empty entries, as in "::", are skipped. A LANGUAGE holding only such entries
// falls through to the other variables.
std::string DesktopLanguage(const EnvironmentReader& environment) {
    const char* list = environment("LANGUAGE");
    if (list && *list) {
        std::string_view rest(list), first;
        while (!rest.empty()) {
            const size_t colon = rest.find(':');
            const std::string_view entry = rest.substr(0, colon);
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
            if (entry.empty()) continue;
            const std::string code = LanguageOfLocaleName(entry);
            if (Spoken(code)) return code;
            if (first.empty()) first = entry;
        }
        if (!first.empty()) return LanguageOfLocaleName(first);
    }
    // The first variable that is set decides, even "C": LC_ALL=C gives "en" without looking at
    // LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(name);
        if (value && *value) return LanguageOfLocaleName(value);
    }
    return std::string(kEnglish);
}

// Each later source overrides the earlier one. For example, commandLine "", setting "fr" and
// desktop "el" give "fr". A setting of kDesktopLanguage keeps the desktop's choice. An unknown
// "xx" gives English, with Unspoken "xx".
ChosenLanguage ChooseLanguage(std::string_view commandLine, std::string_view setting,
                              std::string_view desktop) {
    std::string_view asked = desktop;
    if (!setting.empty() && setting != kDesktopLanguage) asked = setting;
    if (!commandLine.empty()) asked = commandLine;
    ChosenLanguage chosen;
    const int index = LanguageIndex(asked);
    if (index >= 0) {
        chosen.Code = kLanguages[size_t(index)].Code;
    } else {
        chosen.Code = kEnglish;
        chosen.Unspoken = std::string(asked);
    }
    return chosen;
}

std::string UnspokenLanguageLine(std::string_view code, const Catalogue* words) {
    return "tarrabel: " +
           FillInTranslated(words, messages::kNoWordsInLanguage, {{"language", code}});
}

const Catalogue* LanguageShelf::Words(std::string_view code,
                                      const std::function<void(const std::string&)>& report) {
    // Resets handedOut_, so later failure reasons are given in English.
    if (code == kEnglish || code.empty()) return handedOut_ = nullptr;
    if (const auto known = read_.find(code); known != read_.end())
        return handedOut_ = known->second.get();
    // The map slot is made before reading. A failed read leaves it null, so a later ask finds it
    // and returns null without reading or reporting again.
    std::unique_ptr<Catalogue>& slot = read_[std::string(code)];
    // Said in the language the game spoke so far (English at the start).
    const Catalogue* words = handedOut_;
    // The default reason names the first folder. It stays when no folder holds the file.
    std::string why = folders_.empty()
                          ? std::string(Translated(words, messages::kNoCatalogueAnywhere))
                          : FillInTranslated(words, messages::kNoCatalogueIn,
                                             {{"folder", folders_.front().string()}});
    for (const std::filesystem::path& folder : folders_) {
        const std::filesystem::path file =
            folder / std::string(code) / "LC_MESSAGES" / "tarrabel.mo";
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto catalogue = std::make_unique<Catalogue>();
        std::string bad;
        // A damaged file's reason replaces the default, and the next folder is still tried.
        if (!catalogue->Load(std::move(bytes), &bad)) {
            why = file.string() + ": " + bad;
            continue;
        }
        slot = std::move(catalogue);
        return handedOut_ = slot.get();
    }
    if (report)
        report("tarrabel: " + FillInTranslated(words, messages::kWordsCannotBeRead,
                                               {{"language", code}, {"reason", why}}));
    return handedOut_ = nullptr;
}

std::vector<std::filesystem::path> LocaleFolders(const std::filesystem::path& executableFolder,
                                                 std::string_view installedRelative) {
    // The build folder's "locale" comes first, so it wins over the installed catalogues.
    return {executableFolder / "locale",
            (executableFolder / std::string(installedRelative)).lexically_normal()};
}

}  // namespace tarrabel
