// The words of what the game remembers: the statistics table --stats prints, and the
// messages about the files in the config and data folders (a file that cannot be written, a
// line of settings.ini passed by, a kept match that cannot be resumed). Every string literal
// here is a text to translate (po/update.sh takes them all into the catalogues); fields are
// named in braces and keep their names in every language: {file} a path, {reason} what the
// system or the game says went wrong, {line} a line's number.
#pragma once

#include <array>
#include <string_view>

namespace tarrabel::persist_texts {

// ---- the statistics table (--stats) --------------------------------------------------------

// The column headings, left to right; the game's name under the first, numbers under the
// rest.
inline constexpr std::array<std::string_view, 11> kStatisticsHeadings = {
    "Game",        "Played",     "Won",           "Lost",  "Win %", "Streak",
    "Best streak", "Best total", "Average total", "Deals", "Hints"};
// Over each level's block; {level} is the level's name as the options dialog shows it
// ("Easy", "Standard", "Expert").
inline constexpr std::string_view kLevelBlockHeading = "{level} players";
inline constexpr std::string_view kNoMatchesPlayed = "No matches played yet.";

// ---- a file written whole ------------------------------------------------------------------

inline constexpr std::string_view kCannotWrite = "cannot write {file}: {reason}";
// The file's old contents could not be set aside as FILE.bak before it was replaced.
inline constexpr std::string_view kCannotKeepPrevious =
    "cannot keep the previous contents of {file}: {reason}";

// ---- a line of settings.ini passed by ------------------------------------------------------

// Why the line is passed by; the key names and values (game, yes, auto, ...) are the file's
// and stay as they are.
inline constexpr std::string_view kLineTooLong = "the line is longer than 1024 bytes";
inline constexpr std::string_view kLineHoldsControlBytes = "the line holds control or binary bytes";
inline constexpr std::string_view kLineNotUtf8 = "the line is not UTF-8 text";
inline constexpr std::string_view kLineWithoutEquals = "the line has no '='";
inline constexpr std::string_view kLineWithoutKey = "the line has no key before '='";
inline constexpr std::string_view kUnknownKey = "unknown key '{key}'";
inline constexpr std::string_view kKeyGivenBefore =
    "the key '{key}' was given before, on line {line}";
// A value the key does not take: {reason} one of the reasons below, {value} the value.
inline constexpr std::string_view kBadValue = "{reason}: '{value}'";
inline constexpr std::string_view kUnknownGame = "unknown game";
inline constexpr std::string_view kUnknownDeck = "unknown deck (Royal, Roya2 or Roya3)";
inline constexpr std::string_view kUnknownLevel =
    "unknown computer level (Easy, Standard or Expert)";
inline constexpr std::string_view kNeitherYesNorNo = "the value is neither yes nor no";
inline constexpr std::string_view kNeitherAutoYesNorNo = "the value is neither auto, yes nor no";
inline constexpr std::string_view kNotALanguage =
    "the value is neither auto nor a language the game speaks";
inline constexpr std::string_view kBadWindow =
    "the window is not WIDTHxHEIGHT+X+Y within the desktop's bounds";

// ---- why a kept match cannot be resumed ----------------------------------------------------

// Said inside "the match left unfinished in {file} cannot be resumed ({reason})": {key} is
// one of the file's own keys (chain, seed, ...), as the file writes it.
inline constexpr std::string_view kNotAKeptMatch = "it is not a kept match of this game";
inline constexpr std::string_view kLineShouldGive = "line {line} should give its {key}";
inline constexpr std::string_view kLineShouldGiveFrames = "line {line} should give its frames";
inline constexpr std::string_view kDoubleSpace = "line {line}: a double space";
inline constexpr std::string_view kBadInput = "line {line}: a bad input";
inline constexpr std::string_view kBadTickStep = "line {line}: a bad tick step";
inline constexpr std::string_view kMoreFramesThanSaid = "it has more frames than it says";
inline constexpr std::string_view kFewerFramesThanSaid = "it has fewer frames than it says";
inline constexpr std::string_view kCutShort = "it is cut short";
inline constexpr std::string_view kSomethingFollowsEnd = "something follows its end";
// {frame}: the frame's number, from 0.
inline constexpr std::string_view kFrameLeavesGame = "its frame {frame} leaves the game";
inline constexpr std::string_view kPlaysDifferently =
    "this version of the game plays its moves differently";

}  // namespace tarrabel::persist_texts
