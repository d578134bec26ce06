// What putting the table into words costs, apart from the frame around it.
//
// BM_NarrateEvent: one public event heard by the narrator, over the events of real deals
// (played with the simulator's clicking stand-in in the person's seat), each against the game
// as it stood when the event happened. The games are kept aside as the deals are played;
// each event is heard kHearings times in a row, so that its game is in the cache as it is at
// the table, where the event comes out of the frame that has just changed the game.
//
// BM_FrameEndedIdle: the narrator's look at a frame in which nothing it says has changed,
// the most common frame of all: a computer player's card in flight (person:0), and the
// person's turn with the keyboard's frame on one of his cards (person:1).
//
// Both report the heap allocations made in the timed loop, which must be zero.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "core/turns.h"
#include "narration/narrator.h"
#include "session/frame.h"
#include "session/game_init.h"
#include "session/human_keys.h"
#include "simulate/human_policy.h"
#include "simulate/key_policy.h"

#include "allocation_counter.h"
#include "copying_sink.h"

namespace {

using namespace tarrabel;

// The public events of the first deals of a game, each with the game as it stood then.
class EventRecorder final : public TraceSink {
  public:
    explicit EventRecorder(size_t most) { heard_.reserve(most); }
    void Event(const Game& g, const TraceEvent& ev) override {
        if (heard_.size() < heard_.capacity()) heard_.push_back({ev, std::make_unique<Game>(g)});
    }
    bool Full() const { return heard_.size() == heard_.capacity(); }
    struct Heard {
        TraceEvent Event;
        std::unique_ptr<Game> Table;
    };
    const std::vector<Heard>& Events() const { return heard_; }

  private:
    std::vector<Heard> heard_;
};

constexpr size_t kEvents = 600;  // a deal or two: its dealing, plays, draws, penalties, end
constexpr int kHearings = 4;

void BM_NarrateEvent(benchmark::State& state) {
    const auto variant = GameVariant(state.range(0));
    VirtualClock clock;
    SeededRandom rng(42);
    NullSound sound;
    EventRecorder recorder(kEvents);
    auto game = std::make_unique<Game>();
    GameInit(*game, DefaultOptions(variant), Services{&clock, &rng, &sound, &recorder});
    sim::HumanPolicy human(4242);
    for (int frame = 0; frame < 2'000'000 && !recorder.Full(); ++frame) {
        RunGameFrame(*game, human.Decide(*game));
        clock.Advance(16);
    }
    const auto& events = recorder.Events();

    CopyingSink words;
    Narrator narrator(words);
    size_t next = 0;
    int hearing = 0;
    const long long allocationsBefore = g_allocations.load();
    for (auto _ : state) {
        const EventRecorder::Heard& h = events[next];
        narrator.Heard(*h.Table, h.Event);
        if (++hearing == kHearings) {
            hearing = 0;
            if (++next == events.size()) next = 0;
        }
    }
    const long long allocations = g_allocations.load() - allocationsBefore;

    state.counters["events"] = double(events.size());
    state.counters["sentences/event"] =
        double(words.sentences) / double(std::max<int64_t>(1, state.iterations()));
    state.counters["allocs"] = double(allocations);
    if (allocations != 0) state.SkipWithError("hearing an event allocated on the heap");
}

BENCHMARK(BM_NarrateEvent)->ArgName("game")->DenseRange(0, 4)->Unit(benchmark::kNanosecond);

void BM_FrameEndedIdle(benchmark::State& state) {
    const bool personsTurn = state.range(0) == 1;
    VirtualClock clock;
    SeededRandom rng(42);
    NullSound sound;
    CopyingSink words;
    Narrator narrator(words);
    NarratingTrace narrating(narrator, nullptr);
    auto game = std::make_unique<Game>();
    Game& g = *game;
    GameInit(g, DefaultOptions(GameVariant::Tarrabel), Services{&clock, &rng, &sound, &narrating});
    // The person's seat on the keys, so that his turns show the keyboard's frame.
    sim::KeyPolicy keys(4242);
    auto wanted = [&] {
        if (personsTurn)
            return g.State == GameState::NormalPlay && g.CurrentPlayer == kHuman &&
                   g.WaitingForHuman && FocusFrameVisible(g);
        return g.State == GameState::NormalPlay && g.CurrentPlayer != kHuman && AnyCardMoving(g);
    };
    for (int frame = 0; frame < 1'000'000 && !wanted(); ++frame) {
        RunGameFrame(g, keys.Decide(g));
        narrator.FrameEnded(g);
        clock.Advance(16);
    }
    if (!wanted()) {
        state.SkipWithError("the wanted moment of the deal never came");
        return;
    }
    narrator.FrameEnded(g);  // anything new in it is said now
    const long long sentencesBefore = words.sentences;
    const long long allocationsBefore = g_allocations.load();
    for (auto _ : state)
        narrator.FrameEnded(g);
    const long long allocations = g_allocations.load() - allocationsBefore;

    state.counters["allocs"] = double(allocations);
    if (words.sentences != sentencesBefore) state.SkipWithError("a frame with nothing new spoke");
    if (allocations != 0) state.SkipWithError("a frame's look allocated on the heap");
}

BENCHMARK(BM_FrameEndedIdle)->ArgName("person")->DenseRange(0, 1)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
