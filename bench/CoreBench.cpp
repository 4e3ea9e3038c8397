/*
 * Times whole engine frames over 10,000 objects whose component does one addition, so the engine's
 * own overhead dominates.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"

namespace {
struct Spinner : engine::ComponentT<Spinner> {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};
}  // namespace

static void BM_Frame10000Components(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < 10000; ++i) e.scene().CreateGameObject("o").AddComponent<Spinner>();
    // The first frame runs untimed, keeping any first-frame work out of the result.
    e.RunFrame(1.0 / 60);
    for (auto _ : state) e.RunFrame(1.0 / 60);
}
BENCHMARK(BM_Frame10000Components);
