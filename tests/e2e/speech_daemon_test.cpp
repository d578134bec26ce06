// The voice against a real speech-dispatcher: a private one that speechd_private.sh starts
// for this program, whose "synthesiser" writes each sentence it speaks as a line of a file.
// The sentences arrive whole, in order and as UTF-8; the count of Message sentences pending
// follows what the service reports; and a service killed and started again is spoken to
// again without the game noticing more than the sentences lost.
//
// Run through the script, which sets the environment read here:
//   speechd_private.sh run speech_daemon_test
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl_env.h"
#include "platform/speech.h"

namespace tarrabel::test {
namespace {

using platform::OpenSpeechDispatcher;
using platform::Speech;
using platform::SpeechPriority;
using namespace std::chrono_literals;

// Everything the service is given ends in a line of the file within this; the count only
// ever waits for a voice that writes to a file.
constexpr auto kGenerousDeadline = 10s;

// Polls the condition every 10 ms until it holds or the deadline passes.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::steady_clock::duration deadline = kGenerousDeadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

class SpeechDaemonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = Variable("TARRABEL_SPEECHD_FOLDER");
        script_ = Variable("TARRABEL_SPEECHD_SCRIPT");
        ASSERT_FALSE(folder_.empty() || script_.empty())
            << "run through tests/e2e/speechd_private.sh run";
        // What earlier tests said is done with: every test ends with nothing pending.
        std::ofstream(folder_ / "said.txt", std::ios::trunc).flush();
        std::ofstream(folder_ / "languages.txt", std::ios::trunc).flush();
        Release();
    }
    void TearDown() override { Release(); }

    std::unique_ptr<Speech> Open() {
        std::string whyNot;
        std::unique_ptr<Speech> voice = OpenSpeechDispatcher(&whyNot);
        EXPECT_NE(voice, nullptr) << whyNot;
        if (voice) voice->SetLanguage("en");
        return voice;
    }

    // The sentences the voice has spoken since the test began, and the language of each.
    std::vector<std::string> Said() const { return Lines("said.txt"); }
    std::vector<std::string> Languages() const { return Lines("languages.txt"); }

    // While held, the voice speaks nothing: what is handed over stays pending.
    void Hold() { std::ofstream(folder_ / "hold").flush(); }
    void Release() { std::filesystem::remove(folder_ / "hold"); }

    // The daemon running now: the last one the script started on the folder.
    pid_t DaemonPid() const {
        std::ifstream in(folder_ / "daemon.pids");
        pid_t pid = 0;
        for (pid_t next; in >> next;)
            pid = next;
        return pid;
    }

    // Kills the daemon and its voice at once, as a crash would, and waits until it is gone.
    void KillDaemon() {
        const pid_t pid = DaemonPid();
        ASSERT_GT(pid, 0);
        ASSERT_EQ(kill(-pid, SIGKILL), 0);
        const std::filesystem::path stat = "/proc/" + std::to_string(pid) + "/stat";
        // Gone, or a zombie whose parent (the script) has left.
        ASSERT_TRUE(WaitUntil([&] {
            std::ifstream in(stat);
            std::string pidField, name, state;
            return !(in >> pidField >> name >> state) || state == "Z";
        }));
    }

    // A new daemon on the same folder and socket.
    void StartDaemon() {
        const std::string command = "bash '" + script_ + "' start '" + folder_.string() + "'";
        FILE* out = popen(command.c_str(), "r");
        ASSERT_NE(out, nullptr);
        std::string printed;
        char buffer[256];
        while (fgets(buffer, sizeof buffer, out))
            printed += buffer;
        ASSERT_EQ(pclose(out), 0) << printed;
        ASSERT_NE(printed.find("SPEECHD_PID="), std::string::npos) << printed;
    }

    std::vector<std::string> Lines(const char* name) const {
        std::vector<std::string> lines;
        std::ifstream in(folder_ / name);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::filesystem::path folder_;
    std::string script_;
};

TEST_F(SpeechDaemonTest, MessagesAreSpokenWholeAndInOrderAndThenNoLongerPending) {
    std::unique_ptr<Speech> voice = Open();
    ASSERT_TRUE(voice);
    const std::vector<std::string> sentences = {
        "West plays the seven of hearts.",
        "North draws a card; it's his turn again.",
        "Σειρά σου: παίξε ένα φύλλο.",
        "Café, naïve: forty-two points!",
    };
    Hold();
    for (const std::string& sentence : sentences)
        voice->Say(sentence, SpeechPriority::Message);
    EXPECT_EQ(voice->MessagesPending(), int32_t(sentences.size()));
    EXPECT_TRUE(Said().empty());

    Release();
    ASSERT_TRUE(WaitUntil([&] { return voice->MessagesPending() == 0; }))
        << voice->MessagesPending() << " still pending";
    EXPECT_EQ(Said(), sentences);
}

TEST_F(SpeechDaemonTest, TextSentencesAreNeverPendingAndGiveWayToMessages) {
    std::unique_ptr<Speech> voice = Open();
    ASSERT_TRUE(voice);
    Hold();
    voice->Say("Seven of hearts.", SpeechPriority::Text);
    EXPECT_EQ(voice->MessagesPending(), 0);
    // (Held, the service would not answer until the voice went on: speech-dispatcher waits
    // for its voice before it cuts a sentence short.)
    Release();
    voice->Say("Eight of hearts.", SpeechPriority::Text);
    voice->Say("You play the eight of hearts.", SpeechPriority::Message);
    EXPECT_EQ(voice->MessagesPending(), 1);
    ASSERT_TRUE(WaitUntil([&] { return voice->MessagesPending() == 0; }));
    // Whether a Text sentence was cut short or had its turn first is the service's affair;
    // the Message is spoken, and last.
    const std::vector<std::string> said = Said();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), "You play the eight of hearts.");
    for (size_t i = 0; i + 1 < said.size(); ++i) {
        EXPECT_TRUE(said[i] == "Seven of hearts." || said[i] == "Eight of hearts.") << said[i];
    }
}

TEST_F(SpeechDaemonTest, CancelLeavesNothingPendingAndTheNextSentenceIsSpoken) {
    std::unique_ptr<Speech> voice = Open();
    ASSERT_TRUE(voice);
    const std::vector<std::string> cancelled = {"East plays the ace of spades.", "Choose a suit.",
                                                "Hearts."};
    for (const std::string& sentence : cancelled)
        voice->Say(sentence, SpeechPriority::Message);
    voice->Cancel();
    EXPECT_EQ(voice->MessagesPending(), 0);

    // The service's reports on the cancelled sentences do not count against the new one.
    voice->Say("New deal.", SpeechPriority::Message);
    EXPECT_EQ(voice->MessagesPending(), 1);
    ASSERT_TRUE(WaitUntil([&] { return voice->MessagesPending() == 0; }));
    const std::vector<std::string> said = Said();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), "New deal.");
    // What was out before the Cancel came is among what was cancelled, in order.
    EXPECT_TRUE(std::equal(said.begin(), said.end() - 1, cancelled.begin()));
}

// A service frozen in the middle of a sentence: the game's calls return at once, and the
// voice closes all the same.
TEST_F(SpeechDaemonTest, AServiceThatStopsAnsweringHoldsNothingUp) {
    std::unique_ptr<Speech> voice = Open();
    ASSERT_TRUE(voice);
    const pid_t pid = DaemonPid();
    ASSERT_EQ(kill(pid, SIGSTOP), 0);
    voice->Say("North plays the jack of diamonds.", SpeechPriority::Message);
    voice->Say("Jack of diamonds.", SpeechPriority::Text);
    voice->Say("Your turn.", SpeechPriority::Message);
    EXPECT_EQ(voice->MessagesPending(), 2);
    voice->SetLanguage("de");
    voice->Cancel();
    EXPECT_EQ(voice->MessagesPending(), 0);
    voice.reset();
    ASSERT_EQ(kill(pid, SIGCONT), 0);

    // The service goes on serving others.
    std::unique_ptr<Speech> next = Open();
    ASSERT_TRUE(next);
    next->Say("Still here.", SpeechPriority::Message);
    ASSERT_TRUE(WaitUntil([&] { return next->MessagesPending() == 0; }));
    EXPECT_EQ(Said().back(), "Still here.");
}

// What the service cannot read as text never reaches it: bytes that are not UTF-8 become
// U+FFFD, control characters spaces, and the connection goes on.
TEST_F(SpeechDaemonTest, SentencesReachTheVoiceAsCleanUtf8) {
    std::unique_ptr<Speech> voice = Open();
    ASSERT_TRUE(voice);
    voice->Say("Broken \xff byte,\ttab\nand a second line", SpeechPriority::Message);
    voice->Say("Cut short \xce", SpeechPriority::Message);
    voice->Say("Still here.", SpeechPriority::Message);
    ASSERT_TRUE(WaitUntil([&] { return voice->MessagesPending() == 0; }));
    EXPECT_EQ(Said(), (std::vector<std::string>{"Broken \xef\xbf\xbd byte, tab and a second line",
                                                "Cut short \xef\xbf\xbd", "Still here."}));
}

// The voice speaks the locale's language until told another; with a language set, UTF-8
// reaches the voice as UTF-8 (without one the service would read it as Latin-1).
TEST_F(SpeechDaemonTest, TheLanguageFollowsTheLocaleUntilSet) {
    ScopedEnv env;
    env.Set("LANGUAGE", nullptr);
    env.Set("LC_ALL", nullptr);
    env.Set("LC_MESSAGES", nullptr);
    env.Set("LANG", "de_DE.UTF-8");
    std::string whyNot;
    std::unique_ptr<Speech> voice = OpenSpeechDispatcher(&whyNot);
    ASSERT_TRUE(voice) << whyNot;
    voice->Say("Kreuz-Dame für Süd.", SpeechPriority::Message);
    voice->SetLanguage("el");
    voice->Say("Ντάμα σπαθί.", SpeechPriority::Message);
    ASSERT_TRUE(WaitUntil([&] { return voice->MessagesPending() == 0; }));
    EXPECT_EQ(Said(), (std::vector<std::string>{"Kreuz-Dame für Süd.", "Ντάμα σπαθί."}));
    EXPECT_EQ(Languages(), (std::vector<std::string>{"de", "el"}));
}

TEST_F(SpeechDaemonTest, AKilledServiceDropsWhatWasPendingAndANewOneIsSpokenTo) {
    std::unique_ptr<Speech> voice = Open();
    ASSERT_TRUE(voice);
    Hold();
    voice->Say("South plays the two of clubs.", SpeechPriority::Message);
    voice->Say("West must take two cards.", SpeechPriority::Message);
    ASSERT_EQ(voice->MessagesPending(), 2);

    KillDaemon();
    // Handing over to the dead service fails: what it held will never be reported spoken,
    // nor will what cannot be handed over.
    voice->Say("Nobody hears this.", SpeechPriority::Message);
    voice->Say("Nor this.", SpeechPriority::Text);
    EXPECT_TRUE(WaitUntil([&] { return voice->MessagesPending() == 0; }))
        << voice->MessagesPending() << " still pending";

    StartDaemon();
    Release();
    // The voice connects again within about a second; until then sentences are dropped.
    ASSERT_TRUE(WaitUntil([&] {
        voice->Say("Back again.", SpeechPriority::Message);
        return WaitUntil([&] { return !Said().empty(); }, 100ms);
    })) << "nothing was said to the new service";
    ASSERT_TRUE(WaitUntil([&] { return voice->MessagesPending() == 0; }));
    for (const std::string& line : Said())
        EXPECT_EQ(line, "Back again.");
}

}  // namespace
}  // namespace tarrabel::test
