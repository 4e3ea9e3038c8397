#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "PhaseClock.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "game/flow/GameManager.h"
#include "game/pool/PoolManager.h"
#include "game/scatter/Behavior.h"
#include "game/scatter/Money.h"
#include "game/shoot/Bullet.h"
#include "game/shoot/Enemy.h"
#include "game/shoot/ShootMode.h"

// The shooting mode under load: the main scene started, a shooting game running, walking enemies
// across the field, bullets in flight through them, explosions going off and notes thrown onto the
// desk. The benchmark's time is one whole frame (input, physics, game, tweens, animation) once the
// notes rest; the counter settling_ms is the mean frame from the first note thrown until every note
// rests. Enemies cannot die and bullets pass through every enemy, so the load stays the same;
// whatever leaves the field is put back outside the timed frame.
namespace {

constexpr float kFieldNear = 8, kFieldFar = 38, kFieldHalfWidth = 4;
constexpr int kMaxSettlingFrames = 1800;  // thirty seconds for the notes to come to rest

class ShootGame {
public:
    ShootGame() : game_("splurge-shoot-bench"), gm_(game_.gm()) {
        if (!gm_) return;
        gm_->EnterGameMode(2);
        for (int i = 0; i < 40; ++i) Frame();  // past the intro
        mode_ = gm_->shootMode.get();
        pool_ = game_.context().poolManager.get();
        mode_->CloseTeachPanel();
        mode_->run.nextSpawnEnemyTime = 1e9f;
        mode_->shootValue->passCount = 1 << 30;
        mode_->shootValue->bulletDistance = 1e9f;
    }
    bool ok() const { return mode_ != nullptr; }
    void Frame() { game_.Frame(); }

    // A note thrown onto the desk.
    void Throw() { gm_->behavior->ClickButton(); }
    void StopThrowing() { gm_->behavior->ButtonUp(); }
    bool NotesRest() const {
        for (const auto& m : gm_->behavior->moneys)
            if (m && m->rig && !m->rig->IsSleeping()) return false;
        return true;
    }
    // Walking enemies of every kind spread over the field, past their rise from the ground.
    void Enemies(int count) {
        for (int i = 0; i < count; ++i) {
            splurge::Enemy& tpl =
                *mode_->spawner
                     ->enemyPrefabs[static_cast<std::size_t>(i) % mode_->spawner->enemyPrefabs.size()];
            engine::GameObject* copy = pool_->Get(engine::Handle<engine::GameObject>(tpl.gameObject()),
                                                  nullptr, engine::Vector3::zero());
            splurge::Enemy& e = *copy->GetComponent<splurge::Enemy>();
            e.Init(tpl);
            e.hp = 1e30f;
            e.transform().SetPosition(Spread(i, count, kFieldNear + 6, kFieldFar));
            mode_->spawner->enemys.emplace_back(e);
            enemies_.emplace_back(e);
        }
        for (int i = 0; i < 100; ++i) Frame();
    }
    void Bullets(int count) {
        for (int i = 0; i < count; ++i) {
            splurge::Bullet& b = *pool_->GetGameObjectWithCompont(mode_->bulletPrefab, nullptr);
            b.transform().SetPositionAndRotation(Spread(i, count, 2, kFieldFar) + engine::Vector3{0, 0.3f, 0},
                                                 engine::Quaternion::identity());
            b.Init();
            bullets_.emplace_back(b);
        }
    }
    void Booms(int count) {
        for (int i = 0; i < count; ++i) mode_->CreatBoom(Spread(i, count, kFieldNear + 6, kFieldFar));
    }
    // Puts back what has left the field, so that every timed frame carries the same load.
    void Refill(int frame, int booms) {
        for (const auto& b : bullets_)
            if (b && b->transform().position().z > kFieldFar + 4)
                b->transform().Translate({0, 0, -(kFieldFar + 2)});
        for (const auto& e : enemies_)
            if (e && e->transform().position().z < kFieldNear)
                e->transform().Translate({0, 0, kFieldFar - kFieldNear});
        if (booms > 0 && frame % 60 == 0) Booms(booms);
    }

private:
    static engine::Vector3 Spread(int i, int count, float nearZ, float farZ) {
        const float u = static_cast<float>(i) / static_cast<float>(count);
        const float x = -kFieldHalfWidth + 2 * kFieldHalfWidth * static_cast<float>((i * 7919) % 101) / 100;
        return {x, 0, nearZ + (farZ - nearZ) * u};
    }

    BenchGame game_;
    splurge::GameManager* gm_ = nullptr;
    splurge::PoolManager* pool_ = nullptr;
    splurge::ShootMode* mode_ = nullptr;
    std::vector<engine::Handle<splurge::Enemy>> enemies_;
    std::vector<engine::Handle<splurge::Bullet>> bullets_;
};

void BM_ShootStress(benchmark::State& state) {
    const auto enemies = static_cast<int>(state.range(0));
    const auto bullets = static_cast<int>(state.range(1));
    const auto booms = static_cast<int>(state.range(2));
    const auto notes = static_cast<int>(state.range(3));
    ShootGame game;
    if (!game.ok()) {
        state.SkipWithError("the game did not start");
        return;
    }
    game.Enemies(enemies);
    game.Bullets(bullets);
    int frame = 0;
    // Notes thrown one a frame while the enemies walk and the bullets fly, then left to settle.
    PhaseClock settling;
    for (int i = 0; i < kMaxSettlingFrames && (i <= notes || !game.NotesRest()); ++i) {
        game.Refill(frame++, booms);
        settling.Time([&] {
            if (i < notes) game.Throw();
            if (i == notes) game.StopThrowing();
            game.Frame();
        });
    }
    const bool rest = game.NotesRest();
    for (auto _ : state) {
        state.PauseTiming();
        game.Refill(frame++, booms);
        state.ResumeTiming();
        game.Frame();
    }
    state.counters["enemies"] = enemies;
    state.counters["bullets"] = bullets;
    state.counters["settling_ms"] = settling.mean();
    state.counters["settling_frames"] = settling.steps();
    state.counters["notes_rest"] = rest;
}

// Fixed runs: building the load takes longer than timing it, so each case is timed over a set
// number of frames. The first case is the stress goal, the second a late game as it is played.
BENCHMARK(BM_ShootStress)
    ->Name("ShootStress")
    ->Args({300, 1000, 10, 500})
    ->Args({60, 150, 0, 50})
    ->ArgNames({"enemies", "bullets", "booms", "notes"})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
