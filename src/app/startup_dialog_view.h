// Draws the options dialog with Dear ImGui and turns the player's clicks and keys into the
// dialog's handlers. The state lives in StartupDialog; this only shows it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "app/startup_dialog.h"
#include "narration/catalogue.h"
#include "platform/speech.h"
#include "platform/ui_host.h"
#include "presentation/ui_style.h"

namespace tarrabel {

// The size the dialog is laid out for, in window units; a larger window or a high-DPI screen
// draws it larger by Scale.
inline constexpr int kDialogWidth = 800, kDialogHeight = 600;

struct StartupDialogLook {
    UiFonts Fonts;
    // Output pixels per unit of the 800 x 600 layout; the fonts are loaded for it.
    float Scale = 1.0f;
    // The deck previews: a few cards of each deck on the felt, shown PreviewWidth x
    // PreviewHeight layout units large (the pictures may have more pixels than that).
    std::array<platform::UiTexture, 3> Previews{};
    int PreviewWidth = 0, PreviewHeight = 0;
    // Hands a sentence to the speech (may stay null: silent): the control under the keyboard
    // frame with its state whenever the frame comes onto it or the state changes (Text, each
    // one cutting the last one short), with the dialog's title before it when the dialog
    // opens; the Reset question (Message) when it is asked.
    std::function<void(std::string_view text, platform::SpeechPriority priority)> Say;
    // The dialog's language (null: English) and the desktop's, which the "Language" list
    // names beside its first choice.
    const Catalogue* Words = nullptr;
    std::string_view DesktopLanguage = "en";
    // Told of each text that does not fit the room the dialog gives it: wider than its
    // button or list, running into the next column or past the window's edge, a word too
    // long for the width its paragraph wraps to, tabs that would have to be squeezed. The
    // translations are checked with it; the game leaves it empty.
    std::function<void(std::string_view text)> Misfit;
};

// One frame of the dialog. Enter is the start button, Escape is "Exit". Answers the game
// options in the frame the start button is pressed. Says through look.Say what the keyboard
// frame comes onto.
std::optional<GameOptions> DrawStartupDialog(StartupDialog& dialog, const StartupDialogLook& look);

}  // namespace tarrabel
