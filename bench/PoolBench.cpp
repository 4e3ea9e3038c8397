/*
 * Times the game's object pool by taking a batch of objects and returning all of it, once for
 * whole game objects and once for components. Both benchmarks first build the main scene on a
 * scratch directory and skip with an error if that fails. Templates and the array of taken
 * pointers are made before timing, so the loops hold only pool calls.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "game/flow/GameManager.h"
#include "game/pool/PoolManager.h"
#include "game/scene/MainScene.h"

namespace {

// An empty component, so the component benchmark measures the pool and not the bullet's own work.
struct BenchBullet final : engine::ComponentT<BenchBullet> {};

// The started game on a scratch data directory, so that the pools sit under the game manager's
// object as in play.
class StartedGame {
public:
    StartedGame() : dir_((std::filesystem::temp_directory_path() / "splurge-pool-bench-XXXXXX").string()) {
        // mkdtemp replaces the X's in dir_ itself, so the string then names the real directory.
        // Any early return here leaves game_ null, which pool() reports as null.
        if (!::mkdtemp(dir_.data())) return;
        engine::EngineConfig config;
        config.dataDir = dir_;
        config.assetsDir = SPLURGE_SOURCE_ASSETS_DIR;
        auto channel = splurge::LoadChannelConfig(SPLURGE_SOURCE_ASSETS_DIR, "desktop");
        if (!channel) return;
        context_ = std::make_unique<splurge::GameContext>(*channel, "");
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        game_ = splurge::BuildMainScene(*engine_, *context_, SPLURGE_SOURCE_ASSETS_DIR);
    }
    ~StartedGame() {
        // The engine goes before the context, since the scene it holds was built with a reference
        // to that context. The directory goes last, after its users.
        if (engine_) engine_->Shutdown();
        engine_.reset();
        context_.reset();
        // With an error code remove_all reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // game_ is tested first because context_ is still null when start-up stopped early. Call
    // scene() only after this has returned a pool.
    splurge::PoolManager* pool() { return game_ ? context_->poolManager.get() : nullptr; }
    engine::Scene& scene() { return engine_->scene(); }

private:
    std::string dir_;
    std::unique_ptr<splurge::GameContext> context_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Handle<splurge::GameManager> game_;
};

}  // namespace

// Takes N enemies out of a warm pool and puts them back, as a wave of spawns and kills does.
static void BM_PoolGetRecycle(benchmark::State& state) {
    StartedGame game;
    splurge::PoolManager* pool = game.pool();
    if (!pool) {
        state.SkipWithError("the game did not start");
        return;
    }
    engine::GameObject& enemy = game.scene().CreateTemplate("Enemy");
    game.scene().CreateGameObject("Body", &enemy.transform());
    std::vector<engine::GameObject*> taken(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // The whole batch is out before any object returns, so with 100 the pool must supply 100
        // at once rather than reuse one.
        for (auto& go : taken) go = pool->Get(enemy, nullptr, {1, 0, 0});
        for (auto* go : taken) pool->Recycle(enemy, go);
    }
    // Counting one item per get and recycle pair makes the rates for 1 and 100 comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PoolGetRecycle)->Arg(1)->Arg(100);

// The same for component requests, as bullets use them.
static void BM_PoolGetRecycleComponent(benchmark::State& state) {
    StartedGame game;
    splurge::PoolManager* pool = game.pool();
    if (!pool) {
        state.SkipWithError("the game did not start");
        return;
    }
    engine::Handle<BenchBullet> bullet(game.scene().CreateTemplate("Bullet").AddComponent<BenchBullet>());
    std::vector<BenchBullet*> taken(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (auto& b : taken) b = pool->GetGameObjectWithCompont(bullet, nullptr);
        for (auto* b : taken) pool->RecycleCompont(bullet, b);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PoolGetRecycleComponent)->Arg(1)->Arg(100);
