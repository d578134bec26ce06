// The messages the game prints on stderr (each after "tarrabel: ") or shows in its error
// box, and the line that names the match left unfinished beside "Resume". Every string
// literal here is a text to translate (po/update.sh takes them all into the catalogues);
// fields are named in braces and keep their names in every language: {file} a path,
// {reason} what the system, a file or a lower part of the game says went wrong. The
// messages of the archive and of the remembered files are in resources/resource_texts.h and
// persist/persist_texts.h.
#pragma once

#include <string_view>

namespace tarrabel::messages {

// ---- the start ---------------------------------------------------------------------------

inline constexpr std::string_view kCannotWriteTrace = "cannot write the trace file {file}";
// --resume without a kept match: the options dialog opens instead.
inline constexpr std::string_view kNoMatchLeft = "no match was left unfinished";
// settings.ini cannot be written.
inline constexpr std::string_view kOptionsNotRemembered =
    "{reason}; the options are not remembered";
// A line of settings.ini passed by: {line} its number.
inline constexpr std::string_view kSettingsLineIgnored =
    "{file}:{line}: {reason}; the line is ignored";

// ---- the language ------------------------------------------------------------------------

// {language}: the code asked for ("ja", "pt").
inline constexpr std::string_view kNoWordsInLanguage =
    "the game has no words in the language \"{language}\" yet; it speaks English";
inline constexpr std::string_view kWordsCannotBeRead =
    "the words of the language \"{language}\" cannot be read ({reason}); the game speaks "
    "English";
inline constexpr std::string_view kNoCatalogueIn = "no catalogue in {folder}";
inline constexpr std::string_view kNoCatalogueAnywhere = "no catalogue in any folder";

// ---- the voice ---------------------------------------------------------------------------

inline constexpr std::string_view kSpeechUnavailable = "speech is unavailable: {reason}";
inline constexpr std::string_view kSpeechServiceNotOpened =
    "the speech service could not be opened";

// ---- the match kept and the results ------------------------------------------------------

// The data folder cannot be written: the match is not kept from then on.
inline constexpr std::string_view kPlaysOnWithoutRemembering =
    "{reason}; the game plays on without remembering";
// {aside}: where the file is moved to.
inline constexpr std::string_view kCannotBeResumed =
    "the match left unfinished in {file} cannot be resumed ({reason}); it is kept as {aside}";
inline constexpr std::string_view kKeptMatchUnreadable = "it cannot be read";
inline constexpr std::string_view kCountsDifferently =
    "this version of the game counts its matches differently";

// ---- at the table ------------------------------------------------------------------------

// {density}: the sharpness the table keeps (1, 2 or 3 times the old program's pixels).
inline constexpr std::string_view kTableStaysAtDensity = "the table stays at {density}x: {reason}";
inline constexpr std::string_view kRulesCannotBeShown = "the rules cannot be shown: {reason}";

// ---- "Resume" ----------------------------------------------------------------------------

// The match left unfinished: {game} the game's name, which stays as it is in every language;
// {level} the level as the options dialog names it ("Expert"); {count} the deals played,
// two or more; {total} the person's points so far. Before the first deal is scored there is
// no total yet.
inline constexpr std::string_view kUnfinishedFirstDeal =
    "Unfinished: {game} against {level} players, first deal";
inline constexpr std::string_view kUnfinishedOneDeal =
    "Unfinished: {game} against {level} players, 1 deal, you {total}";
inline constexpr std::string_view kUnfinishedDeals =
    "Unfinished: {game} against {level} players, {count} deals, you {total}";
// The same, short, where the long one does not fit.
inline constexpr std::string_view kUnfinishedShortFirstDeal = "Unfinished: {game}, first deal";
inline constexpr std::string_view kUnfinishedShortOneDeal = "Unfinished: {game}, 1 deal";
inline constexpr std::string_view kUnfinishedShortDeals = "Unfinished: {game}, {count} deals";

}  // namespace tarrabel::messages
