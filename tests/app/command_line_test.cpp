// The game's command line: what each accepted line sets, and the lines refused (main prints
// the usage line for them and ends with status 2).
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/dialog_texts.h"
#include "narration/catalogue.h"
#include "support/shipped_languages.h"

namespace tarrabel::test {
namespace {

struct Accepted {
    const char* name;
    std::vector<std::string> args;
    std::optional<AiLevel> level;
    std::optional<GameVariant> variant;
    std::optional<uint64_t> seed;
    bool windowed;
};

const Accepted kAccepted[] = {
    {"nothing", {}, std::nullopt, std::nullopt, std::nullopt, false},
    {"--ai expert", {"--ai", "expert"}, AiLevel::Expert, std::nullopt, std::nullopt, false},
    {"--ai standard", {"--ai", "standard"}, AiLevel::Standard, std::nullopt, std::nullopt, false},
    {"--ai easy", {"--ai", "easy"}, AiLevel::Easy, std::nullopt, std::nullopt, false},
    {"--ai easy among the others",
     {"--seed", "3", "--ai", "easy", "--variant", "1"},
     AiLevel::Easy,
     GameVariant::HuitAmericain,
     3,
     false},
    {"--ai among the others",
     {"--windowed", "--variant", "2", "--ai", "expert", "--seed", "7"},
     AiLevel::Expert,
     GameVariant::Agonia,
     7,
     true},
    {"--ai after --variant",
     {"--variant", "4", "--ai", "standard"},
     AiLevel::Standard,
     GameVariant::PisYedili,
     std::nullopt,
     false},
    // As with the other options, the last one given counts.
    {"--ai twice",
     {"--ai", "expert", "--ai", "standard"},
     AiLevel::Standard,
     std::nullopt,
     std::nullopt,
     false},
};

TEST(CommandLine, AcceptedLinesSetWhatTheyName) {
    for (const Accepted& c : kAccepted) {
        SCOPED_TRACE(c.name);
        CommandLine cl;
        std::string error;
        ASSERT_TRUE(ParseCommandLine(c.args, &cl, &error)) << error;
        EXPECT_EQ(cl.ComputerLevel, c.level);
        EXPECT_EQ(cl.Variant, c.variant);
        EXPECT_EQ(cl.Seed, c.seed);
        EXPECT_EQ(cl.Windowed, c.windowed);
        EXPECT_FALSE(cl.Help);
    }
}

struct Refused {
    std::vector<std::string> args;
    const char* blamed;  // the option the message names
};

const Refused kRefused[] = {
    {{"--ai"}, "--ai"},
    {{"--ai", "EXPERT"}, "--ai"},
    {{"--ai", "Expert"}, "--ai"},
    {{"--ai", "Easy"}, "--ai"},
    {{"--ai", "easier"}, "--ai"},
    {{"--ai", "foo"}, "--ai"},
    {{"--ai", ""}, "--ai"},
    {{"--ai", "expert2"}, "--ai"},
    // The next option is not a level: --ai takes it as its value and refuses it.
    {{"--ai", "--windowed"}, "--ai"},
    {{"--windowed", "--ai"}, "--ai"},
    {{"--ai", "expert", "--variant", "9"}, "--variant"},
};

TEST(CommandLine, RefusedLinesNameTheOptionAndLeaveTheResultAlone) {
    for (const Refused& c : kRefused) {
        std::string line;
        for (const std::string& a : c.args)
            line += "'" + a + "' ";
        SCOPED_TRACE(line);
        CommandLine cl;
        cl.Seed = 99;  // a stale value that a refused line must not overwrite
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, &cl, &error));
        EXPECT_NE(error.find(c.blamed), std::string::npos) << error;
        EXPECT_EQ(cl.Seed, std::optional<uint64_t>(99));
        EXPECT_FALSE(cl.ComputerLevel.has_value());
    }
}

// Whoever reads the help, the usage line or the dialog's Keys page learns every level the
// command line takes.
TEST(CommandLine, TheHelpAndTheKeysPageNameEveryLevel) {
    std::string keys;
    for (const dialog::TextSection& section : dialog::kKeysSections)
        keys += std::string(section.Body);
    for (std::string_view name : kAiLevelNames) {
        std::string level(name);
        for (char& c : level)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        SCOPED_TRACE(level);
        CommandLine cl;
        ASSERT_TRUE(ParseCommandLine({"--ai", level}, &cl, nullptr));
        EXPECT_NE(CommandLineUsage().find(level), std::string::npos);
        EXPECT_NE(CommandLineHelp().find(level), std::string::npos);
        EXPECT_NE(keys.find(level), std::string::npos);
    }
    EXPECT_NE(CommandLineUsage().find("--ai easy|standard|expert"), std::string::npos);
    EXPECT_NE(keys.find("--ai easy|standard|expert"), std::string::npos);
}

// The four-colour suits are asked for by one word, spelt as the game spells it, among the
// other options or alone; the help, the usage line and the Keys page all name it.
TEST(CommandLine, FourColourSuitsAreAskedForByName) {
    struct Case {
        std::vector<std::string> args;
        bool accepted, fourColour;
    };
    const Case cases[] = {
        {{}, true, false},
        {{"--four-colour"}, true, true},
        {{"--windowed", "--four-colour", "--variant", "2"}, true, true},
        {{"--four-colour", "--four-colour"}, true, true},
        {{"--four-color"}, false, false},
        {{"--four-colour", "yes"}, false, false},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args)
            line += "'" + a + "' ";
        SCOPED_TRACE(line);
        CommandLine cl;
        std::string error;
        EXPECT_EQ(ParseCommandLine(c.args, &cl, &error), c.accepted) << error;
        EXPECT_EQ(cl.FourColour, c.fourColour);
    }
    std::string keys;
    for (const dialog::TextSection& section : dialog::kKeysSections)
        keys += std::string(section.Body);
    EXPECT_NE(CommandLineUsage().find("[--four-colour]"), std::string::npos);
    EXPECT_NE(CommandLineHelp().find("--four-colour"), std::string::npos);
    EXPECT_NE(keys.find("--four-colour"), std::string::npos);
}

// --speak and --no-speak decide for one start, the last one given counting; the help, the
// usage line and the Keys page name both.
TEST(CommandLine, SpeakingIsAskedForOrRefused) {
    struct Case {
        std::vector<std::string> args;
        bool accepted;
        std::optional<bool> speak;
    };
    const Case cases[] = {
        {{}, true, std::nullopt},
        {{"--speak"}, true, true},
        {{"--no-speak"}, true, false},
        {{"--windowed", "--speak", "--variant", "2"}, true, true},
        {{"--speak", "--no-speak"}, true, false},
        {{"--no-speak", "--speak"}, true, true},
        {{"--speak", "yes"}, false, std::nullopt},
        {{"--speech"}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args)
            line += "'" + a + "' ";
        SCOPED_TRACE(line);
        CommandLine cl;
        std::string error;
        EXPECT_EQ(ParseCommandLine(c.args, &cl, &error), c.accepted) << error;
        EXPECT_EQ(cl.Speak, c.speak);
    }
    std::string keys;
    for (const dialog::TextSection& section : dialog::kKeysSections)
        keys += std::string(section.Body);
    for (const std::string option : {"--speak", "--no-speak"}) {
        SCOPED_TRACE(option);
        EXPECT_NE(CommandLineUsage().find(option), std::string::npos);
        EXPECT_NE(CommandLineHelp().find("  " + option + " "), std::string::npos);
        EXPECT_NE(keys.find(option), std::string::npos);
    }
}

}  // namespace
}  // namespace tarrabel::test

namespace tarrabel::test {
namespace {

// --language takes a language code or a locale name as the environment writes one, or
// "auto"; what is not a language's name is refused, and the help and the Keys page name it.
TEST(CommandLine, ALanguageIsAskedForByItsCode) {
    struct Case {
        std::vector<std::string> args;
        bool accepted;
        const char* language;
    };
    const Case cases[] = {
        {{}, true, ""},
        {{"--language", "el"}, true, "el"},
        {{"--language", "tr_TR.UTF-8"}, true, "tr"},
        {{"--language", "DE"}, true, "de"},
        {{"--language", "auto"}, true, "auto"},
        {{"--language", "ja"}, true, "ja"},  // told apart at the start, with English
        {{"--language", "el", "--language", "fr"}, true, "fr"},
        {{"--language"}, false, ""},
        {{"--language", ""}, false, ""},
        {{"--language", "C"}, false, ""},
        {{"--language", "greek"}, false, ""},
        {{"--language", "../../etc"}, false, ""},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args)
            line += "'" + a + "' ";
        SCOPED_TRACE(line);
        CommandLine cl;
        std::string error;
        EXPECT_EQ(ParseCommandLine(c.args, &cl, &error), c.accepted) << error;
        if (c.accepted) {
            EXPECT_EQ(cl.Language, c.language);
        }
    }
    std::string keys;
    for (const dialog::TextSection& section : dialog::kKeysSections)
        keys += std::string(section.Body);
    EXPECT_NE(CommandLineUsage().find("[--language CODE]"), std::string::npos);
    EXPECT_NE(CommandLineHelp().find("--language CODE"), std::string::npos);
    EXPECT_NE(keys.find("--language CODE"), std::string::npos);
}

}  // namespace
}  // namespace tarrabel::test

namespace tarrabel::test {
namespace {

// The columns a line takes in a terminal: a letter each, however many bytes it is written in.
size_t Columns(std::string_view line) {
    size_t columns = 0;
    for (const char c : line)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++columns;
    return columns;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The options --help explains at the start of its lines, each with the name of its value
// ("--seed N"), which is written in capitals.
std::vector<std::string> OptionsExplained(const std::string& help) {
    std::vector<std::string> options;
    for (const std::string& line : LinesOf(help)) {
        if (!line.starts_with("  --")) continue;
        std::istringstream words(line);
        std::string option, value;
        words >> option >> value;
        if (!value.empty() &&
            std::all_of(value.begin(), value.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            option += " " + value;
        options.push_back(option);
    }
    return options;
}

// --help in every shipped language: its own words around the options' names and the usage
// line's options as the command line takes them, and every line after the usage line,
// English too, within 80 columns counted in letters.
TEST(CommandLine, TheHelpIsInThePlayersLanguage) {
    const std::string english = CommandLineHelp();
    const std::string englishUsage = CommandLineUsage();
    const std::string synopsis = englishUsage.substr(englishUsage.find("tarrabel ["));
    const std::vector<std::string> options = OptionsExplained(english);
    ASSERT_GE(options.size(), 13u) << english;
    bool someLineHasWideLetters = false;
    for (const std::string& code : ShippedLanguages()) {
        SCOPED_TRACE(code);
        Catalogue words;
        std::string why;
        ASSERT_TRUE(LoadShippedCatalogue(code, &words, &why)) << why;
        const std::string help = CommandLineHelp(&words);
        const std::string usage = CommandLineUsage(&words);
        EXPECT_NE(help, english);
        EXPECT_NE(usage, englishUsage);
        EXPECT_NE(usage.find(synopsis), std::string::npos) << usage;
        EXPECT_TRUE(help.starts_with(usage + "\n\n")) << help;
        EXPECT_EQ(OptionsExplained(help), options) << help;
        EXPECT_EQ(help.find('{'), std::string::npos) << help;
        const std::vector<std::string> lines = LinesOf(help);
        for (size_t i = 1; i < lines.size(); ++i) {
            EXPECT_LT(Columns(lines[i]), 80u) << lines[i];
            someLineHasWideLetters |= lines[i].size() >= 80 && Columns(lines[i]) < 80;
        }
    }
    const std::vector<std::string> lines = LinesOf(english);
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_LT(Columns(lines[i]), 80u) << lines[i];
    EXPECT_TRUE(someLineHasWideLetters) << "no line was broken by letters rather than bytes";
}

// A refused line is told in the player's language, naming the option as it was typed.
TEST(CommandLine, MistakesAreToldInThePlayersLanguage) {
    const Refused refused[] = {
        {{"--variant", "9"}, "--variant"}, {{"--ai", "foo"}, "--ai"},
        {{"--seed", "x"}, "--seed"},       {{"--language", "C"}, "--language"},
        {{"--trace"}, "--trace"},          {{"--windowed", "--bogus"}, "--bogus"},
    };
    for (const std::string& code : ShippedLanguages()) {
        SCOPED_TRACE(code);
        Catalogue words;
        std::string why;
        ASSERT_TRUE(LoadShippedCatalogue(code, &words, &why)) << why;
        for (const Refused& c : refused) {
            SCOPED_TRACE(c.blamed);
            CommandLine cl;
            std::string english, said;
            EXPECT_FALSE(ParseCommandLine(c.args, &cl, &english));
            EXPECT_FALSE(ParseCommandLine(c.args, &cl, &said, &words));
            EXPECT_NE(said, english);
            EXPECT_NE(said.find(c.blamed), std::string::npos) << said;
            EXPECT_EQ(said.find('{'), std::string::npos) << said;
        }
    }
}

// A line refused for one mistake still says which language to tell it in: its last
// --language that names a language, as the line would have set it.
TEST(CommandLine, ARefusedLineStillNamesItsLanguage) {
    struct Case {
        std::vector<std::string> args;
        const char* language;
    };
    const Case cases[] = {
        {{"--bogus", "--language", "el"}, "el"},
        {{"--language", "tr_TR.UTF-8", "--variant", "9"}, "tr"},
        {{"--language", "auto", "--seed", "x"}, "auto"},
        {{"--language", "el", "--ai", "foo", "--language", "de"}, "de"},
        {{"--language", "greek", "--bogus"}, ""},
        {{"--variant", "9", "--language"}, ""},
        {{"--variant", "9"}, ""},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args)
            line += "'" + a + "' ";
        SCOPED_TRACE(line);
        EXPECT_FALSE(ParseCommandLine(c.args, nullptr, nullptr));
        EXPECT_EQ(LanguageOfCommandLine(c.args), c.language);
    }
}

}  // namespace
}  // namespace tarrabel::test
