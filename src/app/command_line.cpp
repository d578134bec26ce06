#include "app/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>

#include "app/help_texts.h"
#include "app/language_choice.h"
#include "core/languages.h"
#include "narration/fill_in.h"

namespace tarrabel {

namespace {

template <typename T>
bool ParseNumber(const std::string& text, T* value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, *value);
    return ec == std::errc() && ptr == end;
}

// The level's name in lower case, as the command line takes it: "easy", "standard" or
// "expert".
bool ParseLevel(const std::string& text, AiLevel* level) {
    for (int i = 0; i < int(std::size(kAiLevelNames)); ++i) {
        std::string name(kAiLevelNames[i]);
        for (char& c : name)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (text == name) {
            *level = AiLevel(i);
            return true;
        }
    }
    return false;
}

// The usage line after "usage: ": the options' names and values, the same in every language.
constexpr std::string_view kSynopsis =
    "tarrabel [--windowed] [--variant 0-4] [--ai easy|standard|expert] [--seed N] "
    "[--four-colour] [--speak|--no-speak] [--language CODE] [--trace FILE] [--resume] "
    "[--no-config] [--stats] [--help]";

// --help: each option's name, with its value's name, and what it does.
struct OptionHelp {
    std::string_view Name;
    std::string_view Text;
};
constexpr OptionHelp kOptionHelp[] = {
    {"--windowed", help::kWindowed},
    {"--variant V", help::kVariant},
    {"--ai LEVEL", help::kAi},
    {"--seed N", help::kSeed},
    {"--four-colour", help::kFourColour},
    {"--speak", help::kSpeak},
    {"--no-speak", help::kNoSpeak},
    {"--language CODE", help::kLanguage},
    {"--trace FILE", help::kTrace},
    {"--resume", help::kResume},
    {"--no-config", help::kNoConfig},
    {"--stats", help::kStats},
    {"--help", help::kHelp},
};

// The help's lines end before this column; the descriptions start at the other.
constexpr size_t kHelpWidth = 80;
constexpr size_t kDescriptionColumn = 18;

// The columns a text takes in a terminal: one a letter, whatever bytes UTF-8 spends on it
// (the game's languages have no double-width or combining letters).
size_t Columns(std::string_view text) {
    return size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The paragraph after `start` (which fills the first line up to `indent`), broken between
// words into lines of fewer than kHelpWidth columns, the lines after the first indented
// as far; a word longer than a line has a line of its own.
std::string Wrapped(std::string start, std::string_view paragraph, size_t indent) {
    std::string text = std::move(start);
    size_t column = Columns(text);
    bool lineHasWord = false;
    while (!paragraph.empty()) {
        const size_t space = paragraph.find(' ');
        const std::string_view word = paragraph.substr(0, space);
        paragraph.remove_prefix(space == std::string_view::npos ? paragraph.size() : space + 1);
        if (word.empty()) continue;
        const size_t width = Columns(word);
        if (lineHasWord && column + 1 + width >= kHelpWidth) {
            text += '\n';
            text += std::string(indent, ' ');
            column = indent;
            lineHasWord = false;
        }
        if (lineHasWord) {
            text += ' ';
            ++column;
        }
        text += word;
        column += width;
        lineHasWord = true;
    }
    return text + '\n';
}

}  // namespace

std::string CommandLineUsage(const Catalogue* words) {
    return FillInTranslated(words, help::kUsage, {{"command", kSynopsis}});
}

std::string CommandLineHelp(const Catalogue* words) {
    std::string text = CommandLineUsage(words) + "\n\n";
    for (const OptionHelp& option : kOptionHelp) {
        std::string line = "  " + std::string(option.Name);
        line.resize(std::max(kDescriptionColumn, line.size() + 1), ' ');
        text += Wrapped(line, Translated(words, option.Text), kDescriptionColumn);
    }
    text += '\n';
    text += Wrapped({},
                    FillInTranslated(words, help::kWhereKept,
                                     {{"settings", "$XDG_CONFIG_HOME/tarrabel/settings.ini"},
                                      {"settings_home", "~/.config/tarrabel"},
                                      {"data", "$XDG_DATA_HOME/tarrabel"},
                                      {"data_home", "~/.local/share/tarrabel"}}),
                    0);
    text += '\n';
    text += Wrapped({}, Translated(words, help::kAtTheTable), 0);
    return text;
}

std::string LanguageOfCommandLine(const std::vector<std::string>& args) {
    std::string language;
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--language" &&
            (args[i + 1] == kDesktopLanguage || NamesALanguage(args[i + 1])))
            language =
                args[i + 1] == kDesktopLanguage ? args[i + 1] : LanguageOfLocaleName(args[i + 1]);
    return language;
}

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine* out, std::string* error,
                      const Catalogue* words) {
    CommandLine cl;
    // The mistake in the catalogue's language, naming the option as it was typed.
    auto fail = [&](std::string_view mistake, std::string_view option) {
        if (error) *error = FillInTranslated(words, mistake, {{"option", option}});
        return false;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string* v) {
            if (i + 1 >= args.size()) return false;
            *v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--windowed") {
            cl.Windowed = true;
        } else if (a == "--four-colour") {
            cl.FourColour = true;
        } else if (a == "--speak") {
            cl.Speak = true;
        } else if (a == "--no-speak") {
            cl.Speak = false;
        } else if (a == "--resume") {
            cl.Resume = true;
        } else if (a == "--no-config") {
            cl.NoConfig = true;
        } else if (a == "--stats") {
            cl.Stats = true;
        } else if (a == "--help" || a == "-h") {
            cl.Help = true;
        } else if (a == "--variant") {
            int n = -1;
            if (!value(&v) || !ParseNumber(v, &n) || n < 0 || n >= kVariantCount)
                return fail(help::kVariantTakes, a);
            cl.Variant = GameVariant(n);
        } else if (a == "--ai") {
            AiLevel level = AiLevel::Standard;
            if (!value(&v) || !ParseLevel(v, &level)) return fail(help::kAiTakes, a);
            cl.ComputerLevel = level;
        } else if (a == "--seed") {
            uint64_t n = 0;
            if (!value(&v) || !ParseNumber(v, &n)) return fail(help::kSeedTakes, a);
            cl.Seed = n;
        } else if (a == "--language") {
            // A locale name as the environment gives one ("el", "el_GR.UTF-8") or "auto";
            // a language the game does not speak is told apart later, with English.
            if (!value(&v) || v.size() > 32 || (v != kDesktopLanguage && !NamesALanguage(v)))
                return fail(help::kLanguageTakes, a);
            cl.Language = v == kDesktopLanguage ? v : LanguageOfLocaleName(v);
        } else if (a == "--trace") {
            if (!value(&v) || v.empty()) return fail(help::kTraceTakes, a);
            cl.TracePath = v;
        } else {
            return fail(help::kUnknownOption, a);
        }
    }
    *out = cl;
    return true;
}

}  // namespace tarrabel
