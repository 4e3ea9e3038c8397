/*
 * Times three paths of the UI code on scenes built in memory: a pointer raycast over the panels, a
 * whole engine frame over the same panels with the pointer moving, and a forced layout of one row
 * of texts. Each benchmark builds its own engine and scene before the timed loop, so construction
 * stays out of the measurement.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

// 20 panels of 25 labelled buttons each: 1,000 graphics.
engine::GameObject& BuildPanels(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateGameObject("Canvas");
    root.AddComponent<engine::Canvas>();
    for (int p = 0; p < 20; ++p) {
        // No panel is given a position, so the twenty share one place and their buttons stack up
        // under the pointer.
        engine::GameObject& panel = scene.CreateGameObject("panel", &root.transform());
        engine::RectTransform::Ensure(panel).SetSizeDelta({1500, 900});
        for (int i = 0; i < 25; ++i) {
            engine::GameObject& b = scene.CreateGameObject("b" + std::to_string(i), &panel.transform());
            // A five by five grid: i = 7 is column 2, row 1, so (0, -150). The row relies on i / 5
            // being an integer division before the cast.
            engine::RectTransform::Ensure(b).SetAnchoredPosition(
                {float(i % 5) * 200 - 400, float(i / 5) * 150 - 300});
            b.AddComponent<engine::Image>();
            b.AddComponent<engine::Button>();
            engine::GameObject& label = scene.CreateGameObject("label", &b.transform());
            label.AddComponent<engine::Text>("按钮").SetRaycastTarget(false);
        }
    }
    return root;
}

}  // namespace

static void BM_UIRaycast1000Graphics(benchmark::State& state) {
    engine::Engine e;
    BuildPanels(e.scene());
    float x = 0;
    for (auto _ : state) {
        // x runs 0, 7, ... 1918, 1925 and then returns to 0, so the pointer crosses buttons and
        // gaps alike.
        x = x >= 1920 ? 0 : x + 7;
        benchmark::DoNotOptimize(e.ui().Raycast({x, 540}));
    }
}
BENCHMARK(BM_UIRaycast1000Graphics);

static void BM_UIFrameWithMovingMouse(benchmark::State& state) {
    engine::Engine e;
    BuildPanels(e.scene());
    float x = 0;
    for (auto _ : state) {
        x = x >= 1920 ? 0 : x + 7;
        // Queued before the frame, so that RunFrame has a new pointer position to work through
        // each time.
        e.input().QueuePointerPosition({x, 540});
        e.RunFrame(1.0 / 60);
    }
}
BENCHMARK(BM_UIFrameWithMovingMouse);

static void BM_UILayoutRow100Texts(benchmark::State& state) {
    engine::Engine e;
    engine::GameObject& root = e.scene().CreateGameObject("Canvas");
    root.AddComponent<engine::Canvas>();
    engine::GameObject& row = e.scene().CreateGameObject("row", &root.transform());
    auto& group = row.AddComponent<engine::HorizontalLayoutGroup>();
    group.SetControlChildSize(true, true);
    group.SetFitContent(true, true);
    for (int i = 0; i < 100; ++i)
        e.scene().CreateGameObject("t", &row.transform()).AddComponent<engine::Text>("升级(1/3)");
    // Nothing in the row changes between passes, so the rebuild has to be forced for there to be
    // work to time.
    for (auto _ : state)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(row));
}
BENCHMARK(BM_UILayoutRow100Texts);
