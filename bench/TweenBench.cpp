#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/TweenManager.h"

namespace {
constexpr int kTweens = 2000;

void StartFloatTweens(engine::TweenManager& tweens, std::vector<float>& values, float duration) {
    for (float& v : values) tweens.To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1, duration);
}
}  // namespace

// One frame of 2,000 live float tweens; they are long enough never to complete.
static void BM_Update2000FloatTweens(benchmark::State& state) {
    engine::TweenManager tweens;
    std::vector<float> values(kTweens);
    StartFloatTweens(tweens, values, 1e9f);
    tweens.Update(1.0f / 60, 1.0f / 60);
    for (auto _ : state) {
        tweens.Update(1.0f / 60, 1.0f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Update2000FloatTweens);

// Starting 2,000 float tweens, running them to completion in one frame and clearing them out.
static void BM_StartAndComplete2000FloatTweens(benchmark::State& state) {
    engine::TweenManager tweens;
    std::vector<float> values(kTweens);
    for (auto _ : state) {
        StartFloatTweens(tweens, values, 0.01f);
        tweens.Update(1.0f / 60, 1.0f / 60);
        tweens.Update(1.0f / 60, 1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_StartAndComplete2000FloatTweens);
