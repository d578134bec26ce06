// The game's voice: sentences handed to speech-dispatcher, the desktop's speech service
// that screen readers use, so that the player's own voice, language and rate apply.
//
// The client library (libspeechd.so.2) is loaded when speech is first asked for: the game
// builds and runs where it is missing, and only says once why it cannot speak.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tarrabel::platform {

enum class SpeechPriority : uint8_t {
    // Queued after what is being said; cuts a Text sentence short. Moves, prompts, answers.
    Message,
    // Replaces the Text sentence being said, never a Message: the card under the focus
    // frame as it moves, the dialog's control under the keyboard frame.
    Text,
};

class Speech {
  public:
    virtual ~Speech() = default;
    // Hands a UTF-8 sentence over; never blocks for long, never throws. A service that has
    // gone away is connected to again at the next sentence.
    virtual void Say(std::string_view utf8, SpeechPriority priority) = 0;
    // Silences everything said and queued.
    virtual void Cancel() = 0;
    // Message sentences handed over that have not been spoken to their end (nor cancelled)
    // yet. The table waits on it before the next player moves.
    virtual int32_t MessagesPending() const = 0;
    // The language of the voice, as "en" or "el".
    virtual void SetLanguage(std::string_view code) = 0;
};

// Connects to speech-dispatcher (SPEECHD_ADDRESS, else the user's own socket). Null with
// the reason when the library cannot be loaded or the service cannot be reached.
std::unique_ptr<Speech> OpenSpeechDispatcher(std::string* whyNot);

// The language the environment's locale names (LANGUAGE, LC_ALL, LC_MESSAGES, LANG: the
// first one set), as its two-letter code; "en" where it names none ("C", "POSIX").
std::string LanguageOfLocale();

// Whether the desktop says a screen reader is running: the AT-SPI property
// ScreenReaderEnabled of org.a11y.Status on the session bus. False without a session bus.
bool ScreenReaderRunning();

}  // namespace tarrabel::platform
