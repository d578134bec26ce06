// The words of the command line: what --help says of each option, the usage line and the
// mistakes a command line can hold. Every string literal here is a text to translate
// (po/update.sh takes them all into the catalogues). The options' names and the values they
// take (--windowed, easy, expert, auto) and the names in capitals that stand for a value
// (FILE, N, CODE) are the command line's own and stay as they are in every language; each
// text is one paragraph, which --help wraps to the terminal's 80 columns. The options'
// names themselves are in command_line.cpp.
#pragma once

#include <string_view>

namespace tarrabel::help {

// {command}: "tarrabel" and its options in brackets.
inline constexpr std::string_view kUsage = "usage: {command}";

// ---- what each option does, beside its name ----------------------------------------------

inline constexpr std::string_view kWindowed = "play in a window instead of full screen";
inline constexpr std::string_view kVariant =
    "start game V at once: 0 Tarrabel, 1 Huit Americain, 2 Agonia, 3 Illustrated Agonia, 4 Pis "
    "Yedili";
inline constexpr std::string_view kAi =
    "the computer players' level: easy (they play the first card they may), standard, or "
    "expert (they play each card's consequences out over many imagined deals); the options "
    "dialog starts at it";
inline constexpr std::string_view kSeed =
    "shuffle with seed N: the same seed and the same clicks replay the same game";
inline constexpr std::string_view kFourColour =
    "clubs green and diamonds blue on every deck, so that each suit has its own colour; the "
    "options dialog starts with it checked";
// "Speak the table" is the options dialog's check box, as the dialog names it.
inline constexpr std::string_view kSpeak =
    "speak the table (every move, your turn, your cards) and the options dialog through the "
    "desktop's speech (speech-dispatcher), whatever \"Speak the table\" says; the dialog "
    "starts with it checked";
inline constexpr std::string_view kNoSpeak = "stay silent, even while a screen reader is running";
// "Language" is the options dialog's list, as the dialog names it.
inline constexpr std::string_view kLanguage =
    "speak CODE: en English, fr French, el Greek, tr Turkish, de German, es Spanish, auto the "
    "desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); kept for the next starts, as "
    "the options dialog's \"Language\"";
inline constexpr std::string_view kTrace =
    "write every deal's events to FILE, one JSON object a line (a resumed match from its "
    "start)";
inline constexpr std::string_view kResume =
    "go on with the match left unfinished, without the dialog";
inline constexpr std::string_view kNoConfig =
    "neither read nor write the remembered options for this start";
inline constexpr std::string_view kStats =
    "print your results in every game and at every level, and exit";
inline constexpr std::string_view kHelp = "show this text";

// ---- after the options -------------------------------------------------------------------

// {settings} and {data}: the files' places as the XDG variables give them; {settings_home}
// and {data_home}: the places when the variables are not set.
inline constexpr std::string_view kWhereKept =
    "The options of the last start are kept in {settings} ({settings_home}); your results and "
    "a match left unfinished in {data} ({data_home}). Options given here count for this start "
    "only.";
inline constexpr std::string_view kAtTheTable =
    "At the table: left click plays a card or draws from the deck, right click picks a card "
    "to move within your hand (then left click where it goes) or passes after drawing; P "
    "pauses, Escape leaves the game.";

// ---- a command line the game cannot take ---------------------------------------------------

// {option}: the option as it was typed ("--variant").
inline constexpr std::string_view kVariantTakes = "{option} takes a game number from 0 to 4";
inline constexpr std::string_view kAiTakes = "{option} takes easy, standard or expert";
inline constexpr std::string_view kSeedTakes = "{option} takes a whole number of 0 or more";
inline constexpr std::string_view kLanguageTakes =
    "{option} takes a language code such as fr, el or tr";
inline constexpr std::string_view kTraceTakes = "{option} takes a file name";
inline constexpr std::string_view kUnknownOption = "unknown option: {option}";

}  // namespace tarrabel::help
