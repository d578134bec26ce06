/*
 * Plays one simulated run of the game, frame by frame, with a virtual clock, a seeded random
 * source and no sound, until the wanted number of matches or deals is counted. On each frame, seat
 * 0's input comes from one policy chosen by config.seat0: clicks, keys, the narrated words alone,
 * or a choosing AI. The other seats play at their configured levels. When words are wanted, a
 * Narrator turns the trace's events into sentences for the words listener and the configured sink.
 * After each frame the run checks the card invariant and a frame limit per deal, failing at once
 * with the seed, deal and frame, and it gathers table faults and word faults into the final
 * result.
 */
#include "simulator.h"

#include <array>
#include <cstdio>
#include <memory>

#include "choice_policy.h"
#include "core/card_census.h"
#include "core/turns.h"
#include "human_policy.h"
#include "key_policy.h"
#include "match_result.h"
#include "narration/narrator.h"
#include "session/frame.h"
#include "session/game_init.h"
#include "words_policy.h"

namespace tarrabel::sim {

namespace {

// The human is to play in "NORMAL PLAY" and the table waits for his click.
bool HumansTurnToPlay(const Game& g) {
    // Every condition must hold; while a card is still moving or input is locked, a click would
    // not be taken yet.
    return g.State == GameState::NormalPlay && g.CurrentPlayer == kHuman && g.WaitingForHuman &&
           !g.HumanInputLocked && !AnyCardMoving(g);
}

// The slot of the human's card that is flying to the pile, or -1.
int SlotInFlight(const Game& g) {
    // The first moving slot in hand order is reported.
    for (int s = 0; s < kHandSlots; ++s)
        if (g.Hands[kHuman][s].Moving) return s;
    return -1;
}

}  // namespace

SimResult RunSimulation(const SimConfig& config) {
    SimResult result;
    VirtualClock clock;
    SeededRandom rng(config.seed);
    NullSound sound;
    // With words wanted, the narrator hears every event on its way to the trace. The
    // stand-in who plays from the words hears them all, and the words file too if any.
    const bool byWords = config.seat0 == Seat0Player::Words;
    // The listener, the chooser and the key policy each derive their random seed from config.seed.
    WordsPolicy listener(config.seed ^ 0x2545F4914F6CDD1Dull, config.language);
    // Passes each sentence to the listener first, then to config.words when that is set.
    struct BothSinks final : SentenceSink {
        SentenceSink* first = nullptr;
        SentenceSink* second = nullptr;
        void Said(const Sentence& s) override {
            first->Said(s);
            if (second) second->Said(s);
        }
    } both;
    both.first = &listener;
    both.second = config.words;
    SentenceSink* words = byWords ? &both : config.words;
    // The narrator needs a sink even when no words are wanted, so this empty sink takes its
    // sentences in that case.
    struct NoWords final : SentenceSink {
        void Said(const Sentence&) override {}
    } noWords;
    Narrator narrator(words ? *words : noWords);
    narrator.UseWords(config.language);
    NarratingTrace narrating(narrator, config.trace);
    // When words are wanted, the game's trace goes through NarratingTrace so that the narrator
    // hears each event; otherwise config.trace is used directly.
    Services io{&clock, &rng, &sound, words ? &narrating : config.trace, config.thinking};
    GameOptions options = DefaultOptions(config.variant);
    options.SlowAnimation = config.slow;
    options.ShowHandsAtDealEnd = config.showHands;

    auto game = std::make_unique<Game>();
    Game& g = *game;
    // config.playing is given a pointer to this Game, which is destroyed when the function
    // returns.
    if (config.playing) *config.playing = &g;
    GameInit(g, options, io);
    for (int seat = 1; seat < kSeats; ++seat)
        g.SeatLevel[seat] = config.levels[seat];
    // Seat 0's level is Expert only when the expert plays it; every other seat-0 player runs at
    // Standard.
    g.SeatLevel[kHuman] = config.seat0 == Seat0Player::Expert ? AiLevel::Expert : AiLevel::Standard;
    // The expert AI's seed is combined with the run's seed, so different run seeds give the expert
    // different seeds.
    g.ExpertSeed ^= config.seed * 0x9E3779B97F4A7C15ull;
    HumanPolicy human(config.seed ^ 0x5DEECE66Dull);
    ChoicePolicy chooser(config.seat0 == Seat0Player::Expert ? AiLevel::Expert : AiLevel::Standard,
                         config.seed ^ 0x2545F4914F6CDD1Dull);
    KeyPolicy keys(config.seed ^ 0x2545F4914F6CDD1Dull);
    const bool clicks = config.seat0 == Seat0Player::Clicks;
    const bool byKeys = config.seat0 == Seat0Player::Keys;

    int64_t framesInDeal = 0;
    bool dealCounted = false;
    std::string why;
    // Stops the run. The message names the seed, the deal in progress counted from 1, and the
    // frame within that deal, and it adds the first words fault when the listener has any. It
    // returns a copy of result for the caller to return at once.
    auto fail = [&](const std::string& what) {
        char head[160];
        std::snprintf(head, sizeof head,
                      "seed %llu, deal %d, frame %lld: ", (unsigned long long)config.seed,
                      result.deals + 1, (long long)framesInDeal);
        result.ok = false;
        result.error = head + what;
        if (byWords && listener.Faults().Total() > 0) {
            result.words = listener.Faults();
            result.error += "; from the words, first: " + listener.Faults().first;
        }
        return result;
    };

    std::string firstTableFault;
    // Only the first table fault's message is kept; the counters still count every fault.
    auto tableFault = [&](const std::string& what) {
        if (!firstTableFault.empty()) return;
        char head[160];
        std::snprintf(head, sizeof head,
                      "seed %llu, deal %d, frame %lld: ", (unsigned long long)config.seed,
                      result.deals + 1, (long long)framesInDeal);
        firstTableFault = head + what;
    };

    auto more = [&] {
        // A positive match count takes precedence; otherwise the run counts deals.
        return config.matches > 0 ? result.matches < config.matches : result.deals < config.deals;
    };
    while (more()) {
        // The deal count before the frame tells whether this frame started a new deal.
        const int dealBefore = g.DealsStarted;
        if (HumansTurnToPlay(g)) {
            // Checked before the input, while the table waits. A slot of -1 means every legal card
            // can be clicked; any other slot is counted and recorded as a fault.
            const int slot = UnclickableLegalCard(g);
            if (slot >= 0) {
                ++result.unclickableFrames;
                tableFault("the legal card in slot " + std::to_string(slot) +
                           " shows no point that plays it");
            }
        }
        FrameInput input = clicks    ? human.Decide(g)
                           : byKeys  ? keys.Decide(g)
                           : byWords ? listener.Decide()  // from the words alone
                                     : chooser.Decide(g);
        // The slot the policy meant to play, or -1 when it aimed at none.
        const int aimed = clicks    ? human.AimedAt()
                          : byKeys  ? keys.AimedAt()
                          : byWords ? -1  // it knows no slot: it checks its plays by the words
                                    : chooser.AimedAt();
        // The keys that ask are answered before the frame, as the table screen answers them.
        std::array<TableKey, FrameInput::kMaxKeys> asked{};
        const int askedCount = TakeWordsKeys(input, asked);
        // The asked keys are answered only when there is a sink for the narrator to speak to.
        for (int k = 0; k < askedCount && words; ++k)
            narrator.Answer(g, asked[size_t(k)]);
        RunGameFrame(g, input);
        if (words) narrator.FrameEnded(g);
        if (aimed >= 0) {
            const int played = SlotInFlight(g);
            // A click that breaks a chain takes the penalty cards and plays nothing.
            const bool brokeChain = played < 0 && g.State == GameState::PersonTakingPenalty;
            // Any other outcome, whether a different slot or none, counts as a misplayed click.
            if (played != aimed && !brokeChain) {
                ++result.misplayedClicks;
                tableFault("a click at slot " + std::to_string(aimed) + " played slot " +
                           std::to_string(played));
            }
        }
        clock.Advance(16);
        ++result.frames;
        ++framesInDeal;
        // A new deal restarts the frame count and allows its scoring to be counted.
        if (g.DealsStarted != dealBefore) {
            framesInDeal = 0;
            dealCounted = false;
        }
        if (!CheckCardInvariant(g, &why))
            return fail(why + " in \"" + std::string(StateName(g.State)) + "\"");
        // dealCounted makes each deal count once, however many frames DealScored lasts. When the
        // deal also starts a new match, the match is counted and each seat's share of the win is
        // added.
        if (g.State == GameState::DealScored && !dealCounted) {
            dealCounted = true;
            ++result.deals;
            if (g.NewMatch) {
                ++result.matches;
                const auto share = MatchWinShares(g);
                for (int seat = 0; seat < kSeats; ++seat)
                    result.matchWins[seat] += share[seat];
            }
        }
        // A deal that runs past maxFramesPerDeal frames is taken as stuck and ends the run.
        if (framesInDeal > config.maxFramesPerDeal)
            return fail("the deal has not ended, stuck in \"" + std::string(StateName(g.State)) +
                        "\"");
    }
    // strandedTurns comes from the click policy.
    result.strandedTurns = human.StrandedTurns();
    if (byWords) {
        // The listener first hears the sentences of the last frame, and then its faults decide the
        // result. Word faults are reported ahead of table faults and end the run here.
        listener.HearTheLastFrame();
        result.words = listener.Faults();
        result.wordsPlays = listener.CardsPlayed();
        if (result.words.Total() > 0) {
            result.ok = false;
            const WordsFaults& w = result.words;
            result.error = "seed " + std::to_string(config.seed) + ": from the words, " +
                           std::to_string(w.refusedPlays) + " refused plays, " +
                           std::to_string(w.deadKeys) + " keys that did nothing, " +
                           std::to_string(w.undecidedTurns) + " undecided turns, " +
                           std::to_string(w.unreadSentences) + " unread sentences, " +
                           std::to_string(w.contradictions) + " contradictions; first: " + w.first;
            return result;
        }
    }
    // Any table fault fails the run. firstTableFault is empty only when stranded turns alone
    // failed it, which is why the default message names a turn without a card to click.
    if (result.unclickableFrames > 0 || result.strandedTurns > 0 || result.misplayedClicks > 0) {
        result.ok = false;
        result.error =
            std::to_string(result.unclickableFrames) + " unclickable frames, " +
            std::to_string(result.strandedTurns) + " stranded turns, " +
            std::to_string(result.misplayedClicks) + " misplayed clicks; first: " +
            (firstTableFault.empty() ? "a turn without a card to click" : firstTableFault);
    }
    return result;
}

}  // namespace tarrabel::sim
