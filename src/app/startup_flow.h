// The options dialog before play, shown in the game's own window.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/options.h"
#include "narration/catalogue.h"
#include "persist/statistics.h"
#include "platform/platform.h"
#include "platform/speech.h"

namespace tarrabel {

struct StartupOffer {
    // The controls as the dialog opens: the choices of the last start, with the command
    // line's options over them.
    GameOptions Choices;
    // Where its window opens: where the player left the game's window last time.
    std::optional<platform::WindowGeometry> Window;
    // "Resume" and what it would resume, when a match left unfinished is kept.
    bool CanResume = false;
    std::string ResumeLabel, ResumeShortLabel;
    // The two labels again in another language, when the player picks one in the dialog
    // (may stay null: they stay as they are).
    std::function<std::pair<std::string, std::string>(const Catalogue* words)> ResumeLabelsIn;
    // The "Statistics" page, and "Reset" on it: clears the file and answers the results
    // to show (nothing to clear without it).
    Statistics Results;
    std::function<Statistics()> ResetResults;
    // The voice the dialog speaks with while "Speak the table" is checked, asked for at the
    // first sentence then (may stay null, or answer null: the dialog is silent).
    std::function<platform::Speech*()> Voice;
    // The words of the language the "Language" list names (its setting: "auto" or a code),
    // asked again whenever the player picks another one (may stay null: English). The
    // caller turns the voice to that language too.
    std::function<const Catalogue*(std::string_view setting)> Words;
    std::string DesktopLanguage = "en";  // what "auto" stands for
};

enum class StartupAnswer : uint8_t { Exit, Start, Resume };

// Opens the window, shows the dialog until the player starts a game, resumes the kept one
// or leaves ("Exit", Escape or the close box), and answers which, with the options chosen
// for Start in *chosen (for Resume: the window mode and the table in words, which the kept
// match does not keep). *speakTableClicked (may be null) tells whether the player clicked
// "Speak the table". The deck previews are read from the archive at pakPath; without it
// the dialog shows none, and the game's start-up reports the archive. False only when no
// window can be opened, with the message in *error.
bool RunStartupDialog(platform::Platform& p, const std::string& pakPath, const StartupOffer& offer,
                      StartupAnswer* answer, GameOptions* chosen, std::string* error,
                      bool* speakTableClicked = nullptr);

}  // namespace tarrabel
