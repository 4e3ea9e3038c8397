/*
 * Times two physics workloads: casting 1,000 rays through 300 mixed bodies, and creating 1,000
 * bodies until the simulation holds them. Both place objects through their transforms, then call
 * SyncTransforms to hand them to the physics world, which must happen before the rays are cast.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

void BM_Raycast1000_300Bodies(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.scene();
    PhysicsWorld& world = engine.physics();
    // A fixed seed repeats the same bodies and rays on every run, so that timings stay comparable.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> u(-10, 10), h(0, 5), size(0.3f, 1.5f);
    for (int i = 0; i < 300; ++i) {
        GameObject& g = scene.CreateGameObject("body");
        g.transform().SetPosition({u(rng), h(rng), u(rng)});
        switch (i % 3) {
            case 0:
                g.AddComponent<BoxCollider>().SetSize({size(rng), size(rng), size(rng)});
                break;
            case 1:
                g.AddComponent<SphereCollider>().SetRadius(size(rng) / 2);
                break;
            default:
                g.AddComponent<CapsuleCollider>().SetRadius(size(rng) / 3);
                break;
        }
        g.AddComponent<Rigidbody>().SetUseGravity(false);
    }
    world.SyncTransforms();
    std::vector<std::pair<Vector3, Vector3>> rays;
    for (int i = 0; i < 1000; ++i) {
        // Origins spread over 30 units either way in x and z, three times the bodies' range, so
        // many rays start outside the crowd and point into it. The longest span to a target is
        // about 58, within the limit of 100.
        Vector3 from{u(rng) * 3, 2.5f + u(rng), u(rng) * 3};
        Vector3 to{u(rng), h(rng), u(rng)};
        rays.push_back({from, to - from});
    }
    long hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        for (auto& [from, dir] : rays) hits += world.Raycast(from, dir, 100, kAllLayers, hit);
    }
    // Hits per ray: 250 hits in each pass of 1,000 rays give 0.25.
    state.counters["hitRate"] = static_cast<double>(hits) / (1000.0 * state.iterations());
}
BENCHMARK(BM_Raycast1000_300Bodies)->Name("Raycast1000_300Bodies")->Unit(benchmark::kMicrosecond);

void BM_Spawn1000Bodies(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.scene();
    PhysicsWorld& world = engine.physics();
    std::vector<GameObject*> spawned;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            GameObject& g = scene.CreateGameObject("body");
            // A 10 x 10 x 10 grid: i = 257 lands at (3.5, 1.0, 2.5). The 0.5 spacing leaves 0.1
            // between boxes 0.4 wide, so none overlap.
            g.transform().SetPosition({(i % 10) * 0.5f, (i / 100) * 0.5f, (i / 10 % 10) * 0.5f});
            g.AddComponent<BoxCollider>().SetSize({0.4f, 0.4f, 0.4f});
            g.AddComponent<Rigidbody>();
            spawned.push_back(&g);
        }
        world.SyncTransforms();  // the bodies exist in the simulation from here on
        // Teardown is untimed, and the flush empties the scene so that each iteration spawns into
        // the same state.
        state.PauseTiming();
        for (GameObject* g : spawned) scene.Destroy(*g);
        scene.FlushDestroyed();
        spawned.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Spawn1000Bodies)->Name("Spawn1000Bodies")->Unit(benchmark::kMillisecond);

}  // namespace
