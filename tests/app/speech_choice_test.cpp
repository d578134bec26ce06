// Whether a start speaks (the command line over the setting, "auto" asking the desktop only
// when it decides), and the voice opened once, whose absence is said in one line.
#include "app/speech_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarrabel::test {
namespace {

// Each case gives the setting, the command-line flag (nullopt when none was given), what the
// desktop answers and the expected result. In these cases the desktop is asked only for Auto with
// no flag on the command line.
TEST(SpeechChoice, TheCommandLineThenTheSettingThenTheScreenReaderDecide) {
    struct Case {
        const char* Name;
        SpeakSetting Setting;
        std::optional<bool> CommandLine;
        bool ScreenReader;
        bool Speaks;
        bool DesktopAsked;
    };
    const Case cases[] = {
        {"AutoWithAScreenReader", SpeakSetting::Auto, std::nullopt, true, true, true},
        {"AutoWithoutOne", SpeakSetting::Auto, std::nullopt, false, false, true},
        {"Yes", SpeakSetting::Yes, std::nullopt, false, true, false},
        {"No", SpeakSetting::No, std::nullopt, true, false, false},
        {"SpeakOverNo", SpeakSetting::No, true, false, true, false},
        {"SpeakOverAuto", SpeakSetting::Auto, true, false, true, false},
        {"NoSpeakOverYes", SpeakSetting::Yes, false, true, false, false},
        {"NoSpeakOverAScreenReader", SpeakSetting::Auto, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        bool asked = false;
        // The lambda records whether SpeaksTheTable asked the desktop. For "NoSpeakOverYes", the
        // command line's false overrides the Yes setting, so the table stays silent and the lambda
        // never runs.
        EXPECT_EQ(SpeaksTheTable(c.Setting, c.CommandLine,
                                 [&] {
                                     asked = true;
                                     return c.ScreenReader;
                                 }),
                  c.Speaks);
        EXPECT_EQ(asked, c.DesktopAsked);
    }
}

// This voice says nothing and only keeps the last language it was given, so the tests can read
// which language VoiceOnDemand passed on.
class QuietSpeech : public platform::Speech {
  public:
    void Say(std::string_view, platform::SpeechPriority) override {}
    void Cancel() override {}
    int32_t MessagesPending() const override { return 0; }
    void SetLanguage(std::string_view code) override { Language = std::string(code); }
    std::string Language;
};

TEST(SpeechChoice, TheVoiceIsOpenedOnceInEnglish) {
    int opened = 0;
    std::vector<std::string> lines;
    QuietSpeech* made = nullptr;
    // The first callable opens a voice and counts each opening. The second collects each line
    // VoiceOnDemand reports, so the test can check that a voice that opens reports nothing.
    VoiceOnDemand voice(
        [&](std::string*) {
            ++opened;
            auto speech = std::make_unique<QuietSpeech>();
            made = speech.get();
            return std::unique_ptr<platform::Speech>(std::move(speech));
        },
        [&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(opened, 0) << "nothing is opened before it is wanted";
    platform::Speech* first = voice.Get();
    EXPECT_EQ(first, made);
    // A second Get returns the same pointer and does not open again, so the voice opened first is
    // the one kept.
    EXPECT_EQ(voice.Get(), first);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(made->Language, "en") << "English until a language is chosen";
    voice.SetLanguage("el");
    EXPECT_EQ(made->Language, "el") << "an open voice turns to the language at once";
}

TEST(SpeechChoice, AVoiceOpenedLaterSpeaksTheLanguageChosenBefore) {
    QuietSpeech* made = nullptr;
    VoiceOnDemand voice(
        [&](std::string*) {
            auto speech = std::make_unique<QuietSpeech>();
            made = speech.get();
            return std::unique_ptr<platform::Speech>(std::move(speech));
        },
        {});
    // The language is chosen while no voice is open. The Get below shows that the voice it opens
    // is set to that language. The reporter is left empty here.
    voice.SetLanguage("tr");
    ASSERT_NE(voice.Get(), nullptr);
    EXPECT_EQ(made->Language, "tr");
}

TEST(SpeechChoice, AVoiceThatCannotBeOpenedIsSaidInOneLine) {
    struct Case {
        std::string WhyNot;
        std::string Line;
    };
    // Each reason the opener gives becomes a single line after the program's prefix. An empty
    // reason is replaced by a general sentence, and line breaks are folded. For example, "cannot
    // connect:\nAutospawn failed\n" becomes "cannot connect: Autospawn failed", with the trailing
    // break dropped.
    const Case cases[] = {
        {"libspeechd.so.2 is missing",
         "tarrabel: speech is unavailable: libspeechd.so.2 is missing"},
        {"", "tarrabel: speech is unavailable: the speech service could not be opened"},
        {"cannot connect:\nAutospawn failed\n",
         "tarrabel: speech is unavailable: cannot connect: Autospawn failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.WhyNot);
        int opened = 0;
        std::vector<std::string> lines;
        VoiceOnDemand voice(
            [&](std::string* whyNot) {
                ++opened;
                *whyNot = c.WhyNot;
                return std::unique_ptr<platform::Speech>();
            },
            [&](const std::string& line) { lines.push_back(line); });
        // Both calls return null, yet the opener runs once and the line is reported once, so a
        // failed opening is neither retried nor reported twice.
        EXPECT_EQ(voice.Get(), nullptr);
        EXPECT_EQ(voice.Get(), nullptr);
        EXPECT_EQ(opened, 1) << "a service that is not there is not asked again";
        EXPECT_EQ(lines, std::vector<std::string>{c.Line});
    }
}

}  // namespace
}  // namespace tarrabel::test
