#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "BenchGame.h"
#include "PhaseClock.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "game/flow/GameManager.h"
#include "game/scatter/Behavior.h"
#include "game/scatter/Money.h"

// The desk toy as it is played: the main scene started, a money-scatter game running, thousands of
// banknotes thrown one every 0.05 s (a held button in berserk mode) and left to pile up, then a
// blast. The benchmark's time is one whole frame (input, physics, game, tweens, animation) on the
// piled desk; the counters give each phase's mean frame and its slowest frame. The blast's frames
// begin with the one that calls it; after_blast_max_ms is the slowest of the three seconds after.
namespace {

constexpr int kFramesPerThrow = 3;
constexpr int kSettleFrames = 300;  // five seconds for the last notes to land and settle
constexpr int kBlastFrames = 180;   // three seconds of notes flying off into the kill zone
constexpr int kAfterFrames = 180;   // and three more of what is left settling

class DeskGame {
public:
    DeskGame() : game_("splurge-desk-bench") {
        splurge::GameManager* gm = game_.gm();
        if (!gm) return;
        gm->EnterGameMode(1);
        gm->StartGame();
        for (int i = 0; i < 60; ++i) Frame();
        behavior_ = gm->behavior.get();
    }
    splurge::Behavior* behavior() const { return behavior_; }
    void Frame() { game_.Frame(); }
    engine::PhysicsWorld& physics() { return game_.engine().physics(); }

private:
    BenchGame game_;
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
    PhaseClock throwing, settling, blast, after;
    for (int i = 0; i < kNotes * kFramesPerThrow; ++i)
        throwing.Time([&] {
            if (i % kFramesPerThrow == 0) behavior->ClickButton();
            game.Frame();
        });
    for (int i = 0; i < kSettleFrames; ++i) settling.Time([&] { game.Frame(); });
    const auto piled = static_cast<int>(behavior->moneys.size());
    const int awake = game.physics().awakeBodyCount();

    for (auto _ : state) game.Frame();

    for (int i = 0; i < kBlastFrames; ++i)
        blast.Time([&] {
            if (i == 0) behavior->ClearButton();
            game.Frame();
        });
    for (int i = 0; i < kAfterFrames; ++i) after.Time([&] { game.Frame(); });

    state.counters["throw_ms"] = throwing.mean();
    state.counters["throw_max_ms"] = throwing.worst();
    state.counters["settle_ms"] = settling.mean();
    state.counters["notes"] = piled;
    state.counters["awake"] = awake;
    state.counters["blast_ms"] = blast.mean();
    state.counters["blast_max_ms"] = blast.worst();
    state.counters["after_blast_max_ms"] = after.worst();
    state.counters["notesAfterBlast"] = static_cast<double>(behavior->moneys.size());
}

// One run each: a pile takes thousands of frames to build, so the piled desk is timed over a fixed
// number of frames rather than rebuilt for Google Benchmark's own iteration search. 10,000 notes
// are the mode's milestone: its 10,000th tap throws the big bundle.
BENCHMARK(BM_DeskInPlay)
    ->Name("DeskInPlay")
    ->Arg(3000)
    ->Arg(10000)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
