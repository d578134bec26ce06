// Which language a start speaks: the desktop's from the environment as gettext reads it,
// the player's choice over it, English for a language the game has no words in; and the
// catalogues found beside the game or where it is installed, each read once.
#include "app/language_choice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/languages.h"

namespace tarrabel::test {
namespace {

// Locale names are cut at '_', '.' or '@' and compared without case, so "FR_fr.utf8" gives "fr"
// and three-letter codes like "fil" survive; C, POSIX, empty, hyphenated, path-like or unknown
// names all fall back to "en".
TEST(LanguageChoice, ALocaleNameGivesItsLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"el_GR.UTF-8", "el"}, {"tr_TR", "tr"},   {"de", "de"},    {"FR_fr.utf8", "fr"},
        {"es_ES@euro", "es"},  {"fil_PH", "fil"}, {"C", "en"},     {"POSIX", "en"},
        {"C.UTF-8", "en"},     {"", "en"},        {"greek", "en"}, {"e", "en"},
        {"el-GR", "en"},       {"../el", "en"},   {"en_GB", "en"},
    };
    for (const auto& [locale, code] : cases) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(LanguageOfLocaleName(locale), code);
    }
}

// The environment is searched as gettext does: a non-empty LANGUAGE first, then LC_ALL,
// LC_MESSAGES and LANG, with the first one set deciding even when it is C.
TEST(LanguageChoice, TheDesktopsLanguageIsReadAsGettextReadsIt) {
    struct Case {
        const char* Name;
        std::map<std::string, std::string> Environment;
        const char* Language;
    };
    const Case cases[] = {
        {"Nothing set", {}, "en"},
        {"LANG", {{"LANG", "el_GR.UTF-8"}}, "el"},
        {"LC_MESSAGES over LANG", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "tr_TR.UTF-8"}}, "tr"},
        {"LC_ALL over both",
         {{"LANG", "de_DE"}, {"LC_MESSAGES", "tr_TR"}, {"LC_ALL", "es_ES.UTF-8"}},
         "es"},
        {"LANGUAGE over all", {{"LC_ALL", "es_ES"}, {"LANGUAGE", "fr"}}, "fr"},
        // Even in the C locale, where gettext itself would ignore LANGUAGE: the game reads
        // its catalogues itself.
        {"LANGUAGE in the C locale", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "el"}}, "el"},
        {"The first of LANGUAGE's list the game speaks", {{"LANGUAGE", "ja:pt_BR:tr:de"}}, "tr"},
        {"LANGUAGE's first when it speaks none", {{"LANGUAGE", "ja:pt"}, {"LANG", "de_DE"}}, "ja"},
        {"An empty LANGUAGE counts as unset", {{"LANGUAGE", ""}, {"LANG", "el_GR"}}, "el"},
        {"The first one set decides, even C", {{"LC_ALL", "C"}, {"LANG", "el_GR"}}, "en"},
        {"Empty entries of the list are passed by", {{"LANGUAGE", "::es:"}}, "es"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Stands in for getenv: an unset name gives nullptr, so each case sees only its own map
        // and never the process's real environment.
        const auto read = [&c](const char* name) -> const char* {
            const auto found = c.Environment.find(name);
            return found == c.Environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(DesktopLanguage(read), c.Language);
    }
}

// The command line beats the setting, which beats the desktop unless it is "auto" or empty; a
// language without words falls to English and is named in Unspoken.
TEST(LanguageChoice, TheCommandLineThenTheSettingThenTheDesktop) {
    struct Case {
        const char* CommandLine;
        const char* Setting;
        const char* Desktop;
        const char* Code;
        const char* Unspoken;
    };
    // Trace of "ja","tr","el": the command line's "ja" wins, so the setting "tr" is never
    // consulted; "ja" has no words, so Code is "en" and Unspoken is "ja".
    const Case cases[] = {
        {"", "auto", "el", "el", ""},   {"", "tr", "el", "tr", ""},
        {"de", "tr", "el", "de", ""},   {"", "auto", "ja", "en", "ja"},
        {"ja", "tr", "el", "en", "ja"}, {"", "", "fr", "fr", ""},
        {"", "auto", "en", "en", ""},   {"es", "auto", "en", "es", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.CommandLine) + "|" + c.Setting + "|" + c.Desktop);
        const ChosenLanguage chosen = ChooseLanguage(c.CommandLine, c.Setting, c.Desktop);
        EXPECT_EQ(chosen.Code, c.Code);
        EXPECT_EQ(chosen.Unspoken, c.Unspoken);
        // Whatever is chosen, English included, must have a place in kLanguages.
        EXPECT_GE(LanguageIndex(chosen.Code), 0);
    }
    EXPECT_EQ(UnspokenLanguageLine("ja"),
              "tarrabel: the game has no words in the language \"ja\" yet; it speaks English");
}

// The game speaks exactly English and the languages of po/LINGUAS.
TEST(LanguageChoice, TheLanguagesAreThoseOfTheCatalogues) {
    // English comes first, then po/LINGUAS' codes in their listed order, so each index in
    // kLanguages must match this list exactly.
    std::vector<std::string> linguas{"en"};
    std::stringstream list(TARRABEL_LINGUAS);
    for (std::string code; std::getline(list, code, ',');)
        linguas.push_back(code);
    ASSERT_EQ(linguas.size(), kLanguages.size());
    for (size_t i = 0; i < linguas.size(); ++i)
        EXPECT_EQ(kLanguages[i].Code, linguas[i]);
}

// Each process gets its own temporary folder, emptied before and after every test so catalogues
// from an earlier run cannot be found.
class Shelf : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("language_shelf_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    // Lays a catalogue out as folder/code/LC_MESSAGES/tarrabel.mo, the layout the shelf searches.
    void Put(const std::filesystem::path& folder, const std::string& code,
             const std::string& bytes) {
        const auto dir = folder / code / "LC_MESSAGES";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "tarrabel.mo", std::ios::binary) << bytes;
    }
    std::filesystem::path root_;
};

// Copies the bytes of a built catalogue so the shelf reads a real one; if the file cannot be
// opened the result is an empty string.
std::string CatalogueFile(const std::string& language) {
    std::ifstream in(std::string(TARRABEL_LOCALE_DIR) + "/" + language + "/LC_MESSAGES/tarrabel.mo",
                     std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(Shelf, FindsTheCatalogueBesideTheGameOrInstalledAndReadsItOnce) {
    const auto exe = root_ / "prefix" / "bin";
    Put(root_ / "prefix" / "share" / "locale", "el", CatalogueFile("el"));
    Put(exe / "locale", "tr", CatalogueFile("tr"));
    std::vector<std::string> reports;
    const auto report = [&](const std::string& line) { reports.push_back(line); };
    // The shelf searches beside the executable and at the path given relative to it, so Greek is
    // found under prefix/share/locale and Turkish under bin/locale.
    LanguageShelf shelf(LocaleFolders(exe, "../share/locale"));
    EXPECT_EQ(shelf.Words("en", report), nullptr) << "English has no catalogue";
    const Catalogue* greek = shelf.Words("el", report);
    ASSERT_NE(greek, nullptr);
    EXPECT_EQ(greek->Translate("Start"), "Έναρξη");
    // The same pointer on the second request shows the catalogue was cached rather than read
    // again.
    EXPECT_EQ(shelf.Words("el", report), greek) << "read once";
    const Catalogue* turkish = shelf.Words("tr", report);
    ASSERT_NE(turkish, nullptr);
    EXPECT_NE(turkish->Translate("Start"), "Start");
    // A found catalogue reports nothing, and neither does English, which needs none.
    EXPECT_TRUE(reports.empty());
}

TEST_F(Shelf, AMissingOrDamagedCatalogueGivesEnglishWithOneLine) {
    const auto exe = root_ / "bin";
    // A file in the right place that does not parse as a catalogue counts as damaged, just as a
    // missing one does.
    Put(exe / "locale", "de", "not a catalogue at all, just text");
    std::vector<std::string> reports;
    const auto report = [&](const std::string& line) { reports.push_back(line); };
    LanguageShelf shelf(LocaleFolders(exe, "../share/locale"));
    EXPECT_EQ(shelf.Words("de", report), nullptr);
    EXPECT_EQ(shelf.Words("de", report), nullptr);
    EXPECT_EQ(shelf.Words("fr", report), nullptr);
    // One line for "de" although it is asked for twice, and one for "fr", whose catalogue is
    // missing.
    ASSERT_EQ(reports.size(), 2u) << "one line a language, however often it is asked for";
    EXPECT_NE(reports[0].find("\"de\""), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("English"), std::string::npos) << reports[0];
    EXPECT_NE(reports[1].find("\"fr\""), std::string::npos) << reports[1];
}

}  // namespace
}  // namespace tarrabel::test
