#include <benchmark/benchmark.h>

#include "engine/runtime/Engine.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/TestDesk.h"

namespace {

// Whole frames in a 1280 × 720 window (update, physics, drawing and the GPU's work, without the
// wait for the next frame) over a desk of notes. Arguments: the number of notes, and whether they
// are bodies (settled and frozen after the first four seconds) or drawing only. Needs a display
// (scripts/with-xvfb.sh); without one it reports an error and measures nothing.
void BM_WindowDesk(benchmark::State& state) {
    platform::sdl::PlatformOptions options;
    options.window.vsync = false;
    options.frameStats = true;
    options.pace = false;
    auto platform = platform::sdl::SdlPlatform::Open(options);
    if (!platform) {
        state.SkipWithError(("no window: " + platform.error()).c_str());
        return;
    }
    engine::EngineConfig config;
    config.dataDir = "/tmp";
    config.screenWidth = (*platform)->width();
    config.screenHeight = (*platform)->height();
    engine::Engine engine(std::move(config));
    (*platform)->Attach(engine);
    splurge::testing::BuildTestDesk(engine, SPLURGE_SOURCE_ASSETS_DIR,
                                    {static_cast<int>(state.range(0)), state.range(1) != 0});
    for (int i = 0; i < 240; ++i) engine.RunFrame(1.0 / 60);  // the pile settles
    (*platform)->ClearFrameStats();
    for (auto _ : state) engine.RunFrame(1.0 / 60);
    const engine::FrameStats& stats = *(*platform)->frameStats();
    state.counters["p50_ms"] = stats.Percentile(50);
    state.counters["p95_ms"] = stats.Percentile(95);
    state.counters["p99_ms"] = stats.Percentile(99);
    state.counters["max_ms"] = stats.Max();
    state.counters["draw_calls"] = static_cast<double>((*platform)->sceneDrawCalls());
    state.counters["instances"] = static_cast<double>((*platform)->sceneInstances());
    state.SetLabel((*platform)->description());
    (*platform)->Detach();
}
BENCHMARK(BM_WindowDesk)->Args({2000, 1})->Args({2000, 0})->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
