// The game's command line: everything is optional, and without arguments the game starts
// the way a player expects (full screen, the options dialog, a fresh random deal).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/cards.h"
#include "core/options.h"
#include "narration/catalogue.h"

namespace tarrabel {

struct CommandLine {
    bool Windowed = false;
    bool FourColour = false;               // four-colour suits; the dialog starts with them
    std::optional<GameVariant> Variant;    // start this game at once
    std::optional<AiLevel> ComputerLevel;  // seats 1 to 3; the dialog starts at it
    std::optional<uint64_t> Seed;          // same seed and clicks: the same game
    std::string TracePath;                 // JSON lines, as the simulator writes them
    bool Resume = false;                   // the kept match at once, without the dialog
    bool NoConfig = false;                 // settings.ini neither read nor written
    bool Stats = false;                    // print the statistics and exit
    std::optional<bool> Speak;             // --speak true, --no-speak false: this start only
    std::string Language;                  // --language CODE: kept, as the dialog's choice
    bool Help = false;
};

// Parses argv[1..]. False with a short message for an unknown option or a bad value, in the
// catalogue's language (English without one).
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine* out, std::string* error,
                      const Catalogue* words = nullptr);

// The language --language asks for (as CommandLine::Language), found in a command line that
// ParseCommandLine refuses for another mistake: the mistake is then told in it. Empty when
// none is given.
std::string LanguageOfCommandLine(const std::vector<std::string>& args);

// The text --help prints, and the one line printed with a command-line mistake, in the
// catalogue's language; the options' names and values are the same in every language.
std::string CommandLineHelp(const Catalogue* words = nullptr);
std::string CommandLineUsage(const Catalogue* words = nullptr);

}  // namespace tarrabel
