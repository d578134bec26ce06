// Whether a start speaks the table, and the voice it speaks with.
//
// --speak and --no-speak decide for the start they are given to; without them the setting
// does ("speak=yes", "speak=no"), and "speak=auto", the default, speaks while the desktop says
// a screen reader is running. The voice is opened when it is first wanted: before the options
// dialog when the start speaks, or when the player checks "Speak the table" in it. When it
// cannot be opened, one line on stderr says why and the game goes on silently.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "narration/catalogue.h"
#include "persist/settings_file.h"
#include "platform/speech.h"

namespace tarrabel {

// Whether this start speaks. commandLine: true for --speak, false for --no-speak. The desktop
// is asked only for "auto" without either.
bool SpeaksTheTable(SpeakSetting setting, std::optional<bool> commandLine,
                    const std::function<bool()>& screenReaderRunning);

// What a click on "Speak the table" makes the setting.
constexpr SpeakSetting SpeakSettingOf(bool checked) {
    return checked ? SpeakSetting::Yes : SpeakSetting::No;
}

// The voice, opened once, at the first time it is asked for.
class VoiceOnDemand {
  public:
    using Opener = std::function<std::unique_ptr<platform::Speech>(std::string* whyNot)>;
    // open: platform::OpenSpeechDispatcher in the game. report: hears the one line that says
    // why there is no voice, "tarrabel: speech is unavailable: <reason>", without its end.
    VoiceOnDemand(Opener open, std::function<void(const std::string& line)> report);

    // The voice; null when it cannot be opened (asked once, said once).
    platform::Speech* Get();
    // The language the voice speaks ("en", "el"), now if it is open, else once it opens.
    void SetLanguage(std::string_view code);
    // The language of the line that says why there is no voice (null: English); kept by the
    // caller.
    void UseWords(const Catalogue* words) { words_ = words; }

  private:
    Opener open_;
    std::function<void(const std::string&)> report_;
    std::unique_ptr<platform::Speech> speech_;
    bool tried_ = false;
    std::string language_ = "en";
    const Catalogue* words_ = nullptr;
};

}  // namespace tarrabel
