// Which language a start speaks, and its catalogue.
//
// The player's own choice counts first (--language, or the dialog's "Language" kept in
// settings.ini), then the desktop's: LANGUAGE (a list, the first language the game speaks
// counts), LC_ALL, LC_MESSAGES and LANG, as for every program. The catalogue is read by the
// game itself, so Greek is Greek even on a system whose only locale is C.UTF-8.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "narration/catalogue.h"

namespace tarrabel {

// Reads one environment variable: std::getenv in the game.
using EnvironmentReader = std::function<const char*(const char* name)>;

// The language a locale name asks for: "el" for "el_GR.UTF-8" or "el", "en" for "C",
// "POSIX", "C.UTF-8" and a name that is not a language's; lower case.
std::string LanguageOfLocaleName(std::string_view locale);
// Whether the name begins with a language: "el", "el_GR.UTF-8", "tr@latin" do; "C",
// "POSIX", "C.UTF-8" and "" do not.
bool NamesALanguage(std::string_view locale);

// The desktop's language: the first of LANGUAGE's list the game speaks (or, when it speaks
// none of them, the first), else the first of LC_ALL, LC_MESSAGES and LANG that is set.
std::string DesktopLanguage(const EnvironmentReader& environment);

struct ChosenLanguage {
    std::string_view Code = "en";  // one of kLanguages
    std::string Unspoken;          // what was asked for when the game does not speak it
};

// The command line's code (empty when not given) over the setting's (kDesktopLanguage or a
// code) over the desktop's. A language the game does not speak gives English.
ChosenLanguage ChooseLanguage(std::string_view commandLine, std::string_view setting,
                              std::string_view desktop);

// The one line a start prints for a language it does not speak, in the catalogue's language
// (English without one).
std::string UnspokenLanguageLine(std::string_view code, const Catalogue* words = nullptr);

// The catalogues, read from the first of the folders that holds LANG/LC_MESSAGES/
// tarrabel.mo, each once, when first asked for. English has none (null).
class LanguageShelf {
  public:
    explicit LanguageShelf(std::vector<std::filesystem::path> localeFolders)
        : folders_(std::move(localeFolders)) {}
    // Null for English, and for a language whose catalogue cannot be read: then once the
    // reason through report (may be empty), in the language of the catalogue handed out
    // before (English at first).
    const Catalogue* Words(std::string_view code,
                           const std::function<void(const std::string&)>& report = {});

  private:
    std::vector<std::filesystem::path> folders_;
    std::map<std::string, std::unique_ptr<Catalogue>, std::less<>> read_;
    const Catalogue* handedOut_ = nullptr;  // the last one Words answered
};

// Where the catalogues may be: "locale" beside the executable (a build folder), and the
// installed locale folder relative to it.
std::vector<std::filesystem::path> LocaleFolders(const std::filesystem::path& executableFolder,
                                                 std::string_view installedRelative);

}  // namespace tarrabel
