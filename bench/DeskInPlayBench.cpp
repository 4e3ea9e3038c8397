#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "PhaseClock.h"
#include "engine/core/Clock.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "game/flow/GameManager.h"
#include "game/flow/ProcessState.h"
#include "game/scatter/Behavior.h"
#include "game/scatter/Money.h"
#include "game/scene/MainScene.h"

// The desk toy as it is played: the main scene started, a money-scatter game running, 3,000
// banknotes thrown one every 0.05 s (a held button in berserk mode) and left to pile up, then a
// blast. The benchmark's time is one whole frame (input, physics, game, tweens, animation) on the
// piled desk; the counters give each phase's mean frame and the slowest frame of the blast.
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kClockStart = 1767225600;  // 2026-01-01, as the scenario tests start
constexpr int kFramesPerThrow = 3;
constexpr int kSettleFrames = 300;  // five seconds for the last notes to land and settle
constexpr int kBlastFrames = 180;   // three seconds of notes flying off into the kill zone

class DeskGame {
public:
    DeskGame() : dir_((std::filesystem::temp_directory_path() / "splurge-desk-bench-XXXXXX").string()) {
        if (!::mkdtemp(dir_.data())) return;
        splurge::ResetProcessState();
        engine::EngineConfig config;
        config.dataDir = dir_;
        config.assetsDir = SPLURGE_SOURCE_ASSETS_DIR;
        // A fixed start for the clock that seeds the random streams, so that every run throws the
        // same notes in the same orientations.
        config.clock = std::make_unique<engine::SimulatedClock>(kClockStart, [] {
            return engine::Engine::HasCurrent() ? engine::Engine::Current().time().realtimeSinceStartup()
                                                : 0.0;
        });
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        auto channel = splurge::LoadChannelConfig(SPLURGE_SOURCE_ASSETS_DIR, "desktop");
        if (!channel) return;
        splurge::BuildMainScene(*engine_, *channel, SPLURGE_SOURCE_ASSETS_DIR);
        for (int i = 0; i < 200; ++i) Frame();  // past the splash
        splurge::GameManager& gm = *splurge::GameManager::instance;
        gm.EnterGameMode(1);
        gm.StartGame();
        for (int i = 0; i < 60; ++i) Frame();
        behavior_ = gm.behavior.get();
    }
    ~DeskGame() {
        if (engine_) engine_->Shutdown();
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    splurge::Behavior* behavior() const { return behavior_; }
    void Frame() { engine_->RunFrame(kFrame); }
    engine::PhysicsWorld& physics() { return engine_->physics(); }

private:
    std::string dir_;
    std::unique_ptr<engine::Engine> engine_;
    splurge::Behavior* behavior_ = nullptr;
};

void BM_DeskInPlay(benchmark::State& state) {
    const auto kNotes = static_cast<int>(state.range(0));
    DeskGame game;
    splurge::Behavior* behavior = game.behavior();
    if (!behavior) {
        state.SkipWithError("the game did not start");
        return;
    }
    PhaseClock throwing, settling, blast;
    for (int i = 0; i < kNotes * kFramesPerThrow; ++i)
        throwing.Time([&] {
            if (i % kFramesPerThrow == 0) behavior->ClickButton();
            game.Frame();
        });
    for (int i = 0; i < kSettleFrames; ++i) settling.Time([&] { game.Frame(); });
    const auto piled = static_cast<int>(behavior->moneys.size());
    const int awake = game.physics().awakeBodyCount();

    for (auto _ : state) game.Frame();

    behavior->ClearButton();
    for (int i = 0; i < kBlastFrames; ++i) blast.Time([&] { game.Frame(); });

    state.counters["throw_ms"] = throwing.mean();
    state.counters["throw_max_ms"] = throwing.worst();
    state.counters["settle_ms"] = settling.mean();
    state.counters["notes"] = piled;
    state.counters["awake"] = awake;
    state.counters["blast_ms"] = blast.mean();
    state.counters["blast_max_ms"] = blast.worst();
    state.counters["notesAfterBlast"] = static_cast<double>(behavior->moneys.size());
}

// One run: the pile takes 9,000 frames to build, so the piled desk is timed over a fixed number of
// frames rather than rebuilt for Google Benchmark's own iteration search.
BENCHMARK(BM_DeskInPlay)->Name("DeskInPlay")->Arg(3000)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
