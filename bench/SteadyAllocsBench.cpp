#include <benchmark/benchmark.h>

#include "support/CountingAllocator.h"
#include "support/SteadyPlay.h"

// Heap allocations of the main thread per frame of steady play, counted by this program's own
// operator new and C allocator (support/CountingAllocator.cpp). Warm-up frames first fill the pools
// and buffers (five seconds: the shooter's first bullets come back to their pool two seconds after
// their hit); the counter `allocs_per_frame` is the mean over the timed frames, whose goal is 0,
// `c_allocs_per_frame` the part of it made through the C allocator (Bullet's), and
// `allocating_frames` the share of frames that allocated at all.
namespace {

constexpr int kWarmUpFrames = 300;
constexpr int kNotes = 2000, kEnemies = 60;

template <class Play>
void CountFrames(benchmark::State& state, Play& play) {
    for (int i = 0; i < kWarmUpFrames; ++i) play.Frame();
    const std::size_t before = testsupport::ThreadAllocations();
    const std::size_t cBefore = testsupport::ThreadCAllocations();
    std::size_t last = before;
    int frames = 0, allocating = 0;
    for (auto _ : state) {
        play.Frame();
        ++frames;
        const std::size_t now = testsupport::ThreadAllocations();
        allocating += now != last;
        last = now;
    }
    const auto allocations = static_cast<double>(last - before);
    const auto cAllocations = static_cast<double>(testsupport::ThreadCAllocations() - cBefore);
    state.counters["allocs_per_frame"] = frames ? allocations / frames : 0;
    state.counters["c_allocs_per_frame"] = frames ? cAllocations / frames : 0;
    state.counters["allocating_frames"] = frames ? static_cast<double>(allocating) / frames : 0;
}

void BM_SteadyAllocsDesk(benchmark::State& state) {
    if (!testsupport::kAllocationsCounted) {
        state.SkipWithError("allocations are not counted under the sanitizers");
        return;
    }
    splurge::testing::SteadyDesk desk(SPLURGE_SOURCE_ASSETS_DIR, kNotes);
    if (!desk.ready()) {
        state.SkipWithError("the desk did not start or the finger holds no note");
        return;
    }
    CountFrames(state, desk);
}
BENCHMARK(BM_SteadyAllocsDesk)->Name("SteadyAllocs/desk")->Unit(benchmark::kMillisecond);

void BM_SteadyAllocsShoot(benchmark::State& state) {
    if (!testsupport::kAllocationsCounted) {
        state.SkipWithError("allocations are not counted under the sanitizers");
        return;
    }
    splurge::testing::SteadyShoot shoot(SPLURGE_SOURCE_ASSETS_DIR, kEnemies);
    if (!shoot.ready()) {
        state.SkipWithError("the shooting game did not start or the shoot button is not held");
        return;
    }
    CountFrames(state, shoot);
}
BENCHMARK(BM_SteadyAllocsShoot)->Name("SteadyAllocs/shoot")->Unit(benchmark::kMillisecond);

}  // namespace
