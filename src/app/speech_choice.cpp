/*
 * Decides whether a start speaks, then opens its voice lazily. The command line outranks the
 * setting, and the screen-reader probe is asked only for Auto. VoiceOnDemand calls its opener at
 * the first Get alone and keeps the voice, or its absence, for every later call. A voice that
 * opens is given the language set so far; on failure the reporter gets one line.
 */
#include "app/speech_choice.h"

#include <utility>

#include "app/message_texts.h"
#include "narration/fill_in.h"

namespace tarrabel {

bool SpeaksTheTable(SpeakSetting setting, std::optional<bool> commandLine,
                    const std::function<bool()>& screenReaderRunning) {
    if (commandLine) return *commandLine;
    switch (setting) {
        case SpeakSetting::Yes:
            return true;
        case SpeakSetting::No:
            return false;
        case SpeakSetting::Auto:
            break;
    }
    // An empty probe counts as no screen reader running.
    return screenReaderRunning && screenReaderRunning();
}

VoiceOnDemand::VoiceOnDemand(Opener open, std::function<void(const std::string& line)> report)
    : open_(std::move(open)), report_(std::move(report)) {}

platform::Speech* VoiceOnDemand::Get() {
    // A failed open is final: later calls return null without calling the opener or reporting
    // again.
    if (tried_) return speech_.get();
    tried_ = true;
    std::string whyNot;
    if (open_) speech_ = open_(&whyNot);
    if (speech_) {
        // The voice of the language the game speaks, whatever the desktop's.
        speech_->SetLanguage(language_);
    } else if (report_) {
        // One line, whatever the service wrote into its reason.
        for (char& c : whyNot)
            if (static_cast<unsigned char>(c) < 0x20) c = ' ';
        while (!whyNot.empty() && whyNot.back() == ' ')
            whyNot.pop_back();
        if (whyNot.empty()) whyNot = Translated(words_, messages::kSpeechServiceNotOpened);
        report_("tarrabel: " +
                FillInTranslated(words_, messages::kSpeechUnavailable, {{"reason", whyNot}}));
    }
    return speech_.get();
}

void VoiceOnDemand::SetLanguage(std::string_view code) {
    language_ = std::string(code);
    if (speech_) speech_->SetLanguage(language_);
}

}  // namespace tarrabel
