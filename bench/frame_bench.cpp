// The game side of a frame over complete deals: input handling, one step of the state
// machine and the launch of a played card, with the human's seat played by the simulator's
// seeded policy and a virtual clock advanced 16 ms per frame.
//
// Reports frames per second and the heap allocations made inside frames, which must be zero.
// BM_GameFrameNarrated plays the very same deals with the table put into words as well (the
// narrator hears every public event, and what each frame showed), which must not allocate
// either.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "narration/narrator.h"
#include "session/frame.h"
#include "session/game_init.h"
#include "simulate/human_policy.h"
#include "simulate/simulator.h"

#include "allocation_counter.h"
#include "copying_sink.h"

namespace {

using namespace tarrabel;

void BM_GameFrame(benchmark::State& state) {
    const auto variant = GameVariant(state.range(0));
    VirtualClock clock;
    SeededRandom rng(42);
    NullSound sound;
    auto game = std::make_unique<Game>();
    GameInit(*game, DefaultOptions(variant), Services{&clock, &rng, &sound, nullptr});
    sim::HumanPolicy human(4242);

    const int startDeals = game->DealsStarted;
    const long long allocationsBefore = g_allocations.load();
    for (auto _ : state) {
        RunGameFrame(*game, human.Decide(*game));
        clock.Advance(16);
    }
    const long long allocations = g_allocations.load() - allocationsBefore;

    state.counters["frames/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["deals"] = double(game->DealsStarted - startDeals);
    state.counters["allocs"] = double(allocations);
    if (allocations != 0) state.SkipWithError("a frame allocated on the heap");
}

BENCHMARK(BM_GameFrame)
    ->ArgName("variant")
    ->DenseRange(0, 4)
    ->MinTime(2.0)
    ->Unit(benchmark::kNanosecond);

void BM_GameFrameNarrated(benchmark::State& state) {
    const auto variant = GameVariant(state.range(0));
    VirtualClock clock;
    SeededRandom rng(42);
    NullSound sound;
    CopyingSink words;
    Narrator narrator(words);
    NarratingTrace narrating(narrator, nullptr);
    auto game = std::make_unique<Game>();
    GameInit(*game, DefaultOptions(variant), Services{&clock, &rng, &sound, &narrating});
    sim::HumanPolicy human(4242);

    const int startDeals = game->DealsStarted;
    const long long sentencesBefore = words.sentences;
    const long long allocationsBefore = g_allocations.load();
    for (auto _ : state) {
        RunGameFrame(*game, human.Decide(*game));
        narrator.FrameEnded(*game);
        clock.Advance(16);
    }
    const long long allocations = g_allocations.load() - allocationsBefore;

    state.counters["frames/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["deals"] = double(game->DealsStarted - startDeals);
    state.counters["sentences"] = double(words.sentences - sentencesBefore);
    state.counters["allocs"] = double(allocations);
    if (allocations != 0) state.SkipWithError("a narrated frame allocated on the heap");
}

BENCHMARK(BM_GameFrameNarrated)
    ->ArgName("variant")
    ->DenseRange(0, 4)
    ->MinTime(2.0)
    ->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
