#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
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

constexpr float kStep = 0.02f;
constexpr int kSettledNotes = 2000;
constexpr int kFallingNotes = 100;
constexpr int kStepsPerDrop = 50;  // the falling notes are lifted back every second
constexpr Vector3 kNoteHalf{0.16f, 0.01f, 0.07f};
constexpr Vector3 kDeskHalf{3, 0.1f, 2};  // top at y = 0

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

// Notes lying flat in 20 layers of 10 x 10.
Vector3 PilePosition(int i) {
    int layer = i / 100, k = i % 100;
    return {(k % 10 - 4.5f) * 0.34f, kNoteHalf.y + 0.0002f + layer * 0.0202f, (k / 10 - 4.5f) * 0.16f};
}

// The same drop poses above the pile for both worlds.
std::vector<Pose> DropPoses() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-1.5f, 1.5f), y(0.8f, 1.6f), z(-0.7f, 0.7f), angle(0, 360);
    std::vector<Pose> poses;
    for (int i = 0; i < kFallingNotes; ++i)
        poses.push_back({{x(rng), y(rng), z(rng)}, Quaternion::Euler(angle(rng), angle(rng), angle(rng))});
    return poses;
}

Rigidbody& SpawnNote(Scene& scene, const Pose& pose) {
    GameObject& g = scene.CreateGameObject("note");
    g.transform().SetPositionAndRotation(pose.position, pose.rotation);
    g.AddComponent<BoxCollider>().SetSize(kNoteHalf * 2);
    auto& rb = g.AddComponent<Rigidbody>();
    rb.SetMass(0.01f);
    rb.SetFreezeWhenSettled(true);
    return rb;
}

void BM_DeskNotes_Tuned(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.scene();
    PhysicsWorld& world = engine.physics();
    GameObject& desk = scene.CreateGameObject("desk");
    desk.transform().SetPosition({0, -kDeskHalf.y, 0});
    desk.AddComponent<BoxCollider>().SetSize(kDeskHalf * 2);
    // Layer by layer, each laid just above the one below as it settled and stepped until it has
    // frozen, as a pile grows in the game.
    int settle = 0;
    float top = 0;  // of the layer below
    for (int layer = 0; layer < kSettledNotes / 100; ++layer) {
        std::vector<Rigidbody*> notes;
        for (int i = layer * 100; i < layer * 100 + 100; ++i) {
            Vector3 p = PilePosition(i);
            p.y = top + kNoteHalf.y + 0.0002f;
            notes.push_back(&SpawnNote(scene, {p, Quaternion::identity()}));
        }
        for (int n = 0; n < 200; ++n) {
            world.Step(kStep);
            ++settle;
            if (world.awakeBodyCount() == 0) break;
        }
        for (Rigidbody* note : notes) top = std::max(top, note->transform().position().y + kNoteHalf.y);
    }

    std::vector<Pose> drops = DropPoses();
    std::vector<Rigidbody*> falling;
    for (const Pose& p : drops) falling.push_back(&SpawnNote(scene, p));
    long steps = 0, awake = 0;
    for (auto _ : state) {
        world.Step(kStep);
        awake += world.awakeBodyCount();
        if (++steps % kStepsPerDrop == 0) {
            state.PauseTiming();
            for (int i = 0; i < kFallingNotes; ++i) {
                falling[i]->transform().SetPositionAndRotation(drops[i].position, drops[i].rotation);
                falling[i]->SetVelocity({});
                falling[i]->SetAngularVelocity({});
            }
            state.ResumeTiming();
        }
    }
    state.counters["settleSteps"] = settle;
    state.counters["awakeBodies"] = static_cast<double>(awake) / steps;
}
BENCHMARK(BM_DeskNotes_Tuned)->Name("DeskNotes_Tuned")->Iterations(100)->Unit(benchmark::kMillisecond);

// The same scene in a Bullet world at its default settings.
void BM_DeskNotes_PlainBullet(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    auto world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &configuration);
    world->setGravity(btVector3(0, -9.81f, 0));
    btBoxShape deskShape(btVector3(kDeskHalf.x, kDeskHalf.y, kDeskHalf.z));
    btBoxShape noteShape(btVector3(kNoteHalf.x, kNoteHalf.y, kNoteHalf.z));
    btVector3 inertia;
    noteShape.calculateLocalInertia(0.01f, inertia);

    std::vector<std::unique_ptr<btRigidBody>> bodies;
    auto add = [&](float mass, btCollisionShape* shape, const Pose& pose) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape,
                                                      mass > 0 ? inertia : btVector3(0, 0, 0));
        info.m_startWorldTransform =
            btTransform(btQuaternion(pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w),
                        btVector3(pose.position.x, pose.position.y, pose.position.z));
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world->addRigidBody(bodies.back().get());
        return bodies.back().get();
    };
    add(0, &deskShape, {{0, -kDeskHalf.y, 0}, Quaternion::identity()});
    for (int i = 0; i < kSettledNotes; ++i) add(0.01f, &noteShape, {PilePosition(i), Quaternion::identity()});
    auto awakeCount = [&] {
        int n = 0;
        for (auto& b : bodies) n += b->getInvMass() > 0 && b->isActive();
        return n;
    };
    // All at once: without freezing the pile never sleeps, so it gets a fixed three seconds.
    int settle = 0;
    do world->stepSimulation(kStep, 0, kStep);
    while (awakeCount() > 0 && ++settle < 150);

    std::vector<Pose> drops = DropPoses();
    std::vector<btRigidBody*> falling;
    for (const Pose& p : drops) falling.push_back(add(0.01f, &noteShape, p));
    long steps = 0, awake = 0;
    for (auto _ : state) {
        world->stepSimulation(kStep, 0, kStep);
        awake += awakeCount();
        if (++steps % kStepsPerDrop == 0) {
            state.PauseTiming();
            for (int i = 0; i < kFallingNotes; ++i) {
                const Pose& p = drops[i];
                falling[i]->setWorldTransform(
                    btTransform(btQuaternion(p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w),
                                btVector3(p.position.x, p.position.y, p.position.z)));
                falling[i]->setLinearVelocity(btVector3(0, 0, 0));
                falling[i]->setAngularVelocity(btVector3(0, 0, 0));
                falling[i]->activate(true);
            }
            state.ResumeTiming();
        }
    }
    state.counters["settleSteps"] = settle;
    state.counters["awakeBodies"] = static_cast<double>(awake) / steps;
    for (auto& b : bodies) world->removeRigidBody(b.get());
}
BENCHMARK(BM_DeskNotes_PlainBullet)
    ->Name("DeskNotes_PlainBullet")
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

void BM_Raycast1000_300Bodies(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.scene();
    PhysicsWorld& world = engine.physics();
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
        Vector3 from{u(rng) * 3, 2.5f + u(rng), u(rng) * 3};
        Vector3 to{u(rng), h(rng), u(rng)};
        rays.push_back({from, to - from});
    }
    long hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        for (auto& [from, dir] : rays) hits += world.Raycast(from, dir, 100, kAllLayers, hit);
    }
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
            g.transform().SetPosition({(i % 10) * 0.5f, (i / 100) * 0.5f, (i / 10 % 10) * 0.5f});
            g.AddComponent<BoxCollider>().SetSize({0.4f, 0.4f, 0.4f});
            g.AddComponent<Rigidbody>();
            spawned.push_back(&g);
        }
        world.SyncTransforms();  // the bodies exist in the simulation from here on
        state.PauseTiming();
        for (GameObject* g : spawned) scene.Destroy(*g);
        scene.FlushDestroyed();
        spawned.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Spawn1000Bodies)->Name("Spawn1000Bodies")->Unit(benchmark::kMillisecond);

}  // namespace
