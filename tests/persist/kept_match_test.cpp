// The kept match's file: what it writes reads back the same, and what it was not written by
// (damaged, cut short, hostile) is refused with a reason instead of being resumed.
#include "persist/kept_match.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tarrabel {
namespace {

// Builds one frame's input with the pointer at x, y and the left button as given; every other
// field keeps what FrameInput's default construction gives it.
FrameInput At(int x, int y, bool left = false) {
    FrameInput in;
    in.MouseX = x;
    in.MouseY = y;
    in.LeftDown = left;
    return in;
}

// Builds a match whose options, frames and results differ from an empty match's, so that each
// field the file keeps is tested with a value of its own.
KeptMatch Sample() {
    KeptMatch k;
    k.Version = "2.0.0";
    k.Chain = 0x0123456789ABCDEFull;
    k.MatchIndex = 2;
    k.Seed = 987654321;
    k.Options = DefaultOptions(GameVariant::PisYedili);
    k.Options.DeckName = kDeckNames[2];
    k.Options.ComputerLevel = AiLevel::Expert;
    k.Options.SlowAnimation = true;
    k.Options.ShowHandsAtDealEnd = false;
    k.FirstTick = 1234;
    k.SumTicks();
    // Each frame's tick is the previous tick plus one step. Starting from FirstTick, the first
    // frames land on 1251, 1267, 1283 and 1300.
    int32_t tick = 1234;
    for (int f = 0; f < 50; ++f) {
        // Frames 0, 3, 6 and so on take 17 ticks and the rest take 16, so the steps are not all
        // equal.
        tick += f % 3 == 0 ? 17 : 16;
        // The pointer moves one pixel every ten frames: x is 100 for frames 0–9 and 104 for frames
        // 40–49. Most frames repeat their predecessor's input.
        FrameInput in = At(100 + f / 10, 200);
        if (f == 20) in.LeftDown = true;
        if (f == 30 || f == 31) {  // a held arrow repeats in two frames running
            in.PushKey(TableKey::Right);
            in.PushKey(TableKey::Enter);
        }
        // Three buttons go down together in frame 40 only, so frame 41 differs from it again.
        if (f == 40) in.EscapeDown = in.PauseKeyDown = in.RightDown = true;
        // The table waited for the voice over a few frames.
        if (f >= 44 && f < 47) in.WaitForSpeech = true;
        // The stored input list keeps only the frames whose input differs from the frame before,
        // as ReadsBackWhatItWrote checks.
        k.AddFrame(tick, in);
    }
    k.DealsScored = 3;
    k.HintsTaken = 1;
    k.Totals = {41, 120, 77, 501};
    k.Digest = 0xFEDCBA9876543210ull;
    return k;
}

// Compares every field that the file carries. Options are compared one by one rather than as whole
// structs.
void ExpectSame(const KeptMatch& a, const KeptMatch& b) {
    EXPECT_EQ(a.Version, b.Version);
    EXPECT_EQ(a.Chain, b.Chain);
    EXPECT_EQ(a.MatchIndex, b.MatchIndex);
    EXPECT_EQ(a.Seed, b.Seed);
    EXPECT_EQ(a.Options.Variant, b.Options.Variant);
    EXPECT_EQ(a.Options.TargetScore, b.Options.TargetScore);
    EXPECT_EQ(a.Options.DeckName, b.Options.DeckName);
    EXPECT_EQ(a.Options.ComputerLevel, b.Options.ComputerLevel);
    EXPECT_EQ(a.Options.SlowAnimation, b.Options.SlowAnimation);
    EXPECT_EQ(a.Options.FourColourSuits, b.Options.FourColourSuits);
    EXPECT_EQ(a.Options.ShowHandsAtDealEnd, b.Options.ShowHandsAtDealEnd);
    EXPECT_EQ(a.Options.FullScreen, b.Options.FullScreen);
    EXPECT_EQ(a.FirstTick, b.FirstTick);
    EXPECT_EQ(a.TickSteps, b.TickSteps);
    // ASSERT rather than EXPECT: with unequal sizes the loop below would index past the end of
    // b.Inputs.
    ASSERT_EQ(a.Inputs.size(), b.Inputs.size());
    for (size_t i = 0; i < a.Inputs.size(); ++i) {
        const FrameInput &x = a.Inputs[i].Input, &y = b.Inputs[i].Input;
        EXPECT_EQ(a.Inputs[i].Frame, b.Inputs[i].Frame);
        EXPECT_EQ(x.MouseX, y.MouseX);
        EXPECT_EQ(x.MouseY, y.MouseY);
        EXPECT_EQ(x.LeftDown, y.LeftDown);
        EXPECT_EQ(x.RightDown, y.RightDown);
        EXPECT_EQ(x.EscapeDown, y.EscapeDown);
        EXPECT_EQ(x.PauseKeyDown, y.PauseKeyDown);
        EXPECT_EQ(x.WaitForSpeech, y.WaitForSpeech);
        // Stops this comparison before the key loop reads more of y.Keys than y holds.
        ASSERT_EQ(x.KeyCount, y.KeyCount);
        for (int k = 0; k < x.KeyCount; ++k)
            EXPECT_EQ(x.Keys[size_t(k)], y.Keys[size_t(k)]);
    }
    EXPECT_EQ(a.DealsScored, b.DealsScored);
    EXPECT_EQ(a.HintsTaken, b.HintsTaken);
    EXPECT_EQ(a.Totals, b.Totals);
    EXPECT_EQ(a.Digest, b.Digest);
    // LastTick is compared as well, because it is derived from FirstTick and the steps rather than
    // stored on its own.
    EXPECT_EQ(a.LastTick(), b.LastTick());
}

TEST(KeptMatchFile, ReadsBackWhatItWrote) {
    const KeptMatch k = Sample();
    // Only the frames whose input changed carry it; the held keys of frame 31 repeat 30's.
    EXPECT_EQ(k.Inputs.front().Frame, 0);
    // Frame 31 repeats frame 30's keys exactly, so no change is stored under it.
    for (const InputChange& c : k.Inputs)
        EXPECT_NE(c.Frame, 31);
    KeptMatch back;
    std::string why;
    ASSERT_TRUE(ParseKeptMatch(FormatKeptMatch(k), &back, &why)) << why;
    ExpectSame(k, back);
    // The frames that waited for speech must leave their mark in the text as "@W,".
    EXPECT_NE(FormatKeptMatch(k).find("@W,"), std::string::npos)
        << "the wait for the voice is kept";
    // And frames added after reading continue the same steps.
    KeptMatch more = back;
    // The match that was read must have its last tick and its steps back. A frame 16 ticks later
    // then adds a step of 16.
    more.AddFrame(back.LastTick() + 16, At(0, 0));
    EXPECT_EQ(more.TickSteps.back(), 16);
}

// A match with only a version and a chain, and no frames, must still be written and read back.
TEST(KeptMatchFile, AnEmptyMatchReadsBack) {
    KeptMatch k;
    k.Version = "2.0.0";
    k.Chain = 5;
    KeptMatch back;
    std::string why;
    ASSERT_TRUE(ParseKeptMatch(FormatKeptMatch(k), &back, &why)) << why;
    EXPECT_EQ(back.FrameCount(), 0);
}

// Each change makes a file the game did not write; each is refused, with a reason.
TEST(KeptMatchFile, RefusesWhatItDidNotWrite) {
    const std::string good = FormatKeptMatch(Sample());
    // Replaces the first occurrence of from in the good text. If from is missing, the EXPECT fails
    // and the good text comes back unchanged, so that case would also fail by being accepted.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        const size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    };
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"another first line",
         replace("tarrabel unfinished match 1", "tarrabel unfinished match 2")},
        {"cut short", good.substr(0, good.size() / 2)},
        {"no end", replace("end\n", "")},
        {"text after the end", good + "16\n"},
        {"an unknown game", replace("game=Pis Yedili", "game=Poker")},
        {"an unknown deck", replace("deck=Roya3", "deck=Roya9")},
        {"an unknown level", replace("level=Expert", "level=Grandmaster")},
        {"a bad chain", replace("chain=0123456789abcdef", "chain=xyz")},
        {"a key missing", replace("seed=987654321\n", "")},
        {"keys out of order", replace("match=2\nseed=987654321", "seed=987654321\nmatch=2")},
        {"more frames than it says", replace("frames=50", "frames=49")},
        {"fewer frames than it says", replace("frames=50", "frames=51")},
        {"a negative step", replace(" 17", " -17")},
        {"a bad input", replace("@-,100,200,", "@Q,100,200,")},
        {"a key out of range", replace("@-,103,200,bg", "@-,103,200,bz")},
        {"a pointer far away", replace("@-,100,200,", "@-,100,99999999,")},
        {"a frame count past reason", replace("frames=50", "frames=99999999999")},
        {"a binary byte", replace("seed=987654321", std::string("seed=98765\0"
                                                                "4321",
                                                                15))},
    };
    // Every case must be refused and must give a reason that is not empty.
    for (const auto& c : cases) {
        KeptMatch k;
        std::string why;
        EXPECT_FALSE(ParseKeptMatch(c.text, &k, &why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

// Random bytes and random cuts of a good file never crash the reader.
TEST(KeptMatchFile, SurvivesNoise) {
    // The seed is fixed, so the noise is the same in every run. Each round overwrites one to four
    // bytes, and every third round also cuts the text short.
    const std::string good = FormatKeptMatch(Sample());
    std::mt19937 rng(7);
    for (int i = 0; i < 2000; ++i) {
        std::string s = good;
        for (int flips = 1 + int(rng() % 4); flips > 0; --flips)
            s[rng() % s.size()] = char(rng());
        // The good text is never empty, so the modulo is safe; the cut leaves fewer bytes than
        // before.
        if (i % 3 == 0) s.resize(rng() % s.size());
        KeptMatch k;
        std::string why;
        // The result is ignored on purpose: only a crash or a fault found by a sanitizer fails
        // this test.
        ParseKeptMatch(s, &k, &why);
    }
}

}  // namespace
}  // namespace tarrabel
