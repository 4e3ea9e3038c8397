#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerListener.h"
#include "engine/runtime/Engine.h"

namespace engine::test {

// Writes "<object> enter|stay|exit <other>" for every trigger callback its object receives.
struct TriggerLog : ComponentT<TriggerLog>, TriggerListener {
    explicit TriggerLog(std::vector<std::string>* out) : log(out) {}
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerStay(Collider& other) override { Write("stay", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }
    void Write(const char* what, Collider& other) {
        log->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
    std::vector<std::string>* log;
};

// An engine with helpers to build bodies and step the world.
class PhysicsFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    // Whole frames of one fixed step each, so that trigger callbacks and end-of-frame destruction
    // run as in the game.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(kStep);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kStep + 0.5f)); }

    GameObject& Object(const std::string& name, Vector3 position) {
        GameObject& g = scene.CreateGameObject(name);
        g.transform().SetPosition(position);
        return g;
    }
    BoxCollider& Box(GameObject& g, Vector3 size, bool trigger = false) {
        auto& c = g.AddComponent<BoxCollider>();
        c.SetSize(size);
        c.SetIsTrigger(trigger);
        return c;
    }
    GameObject& Floor(Vector3 top = {0, 0, 0}) {
        GameObject& g = Object("floor", top - Vector3{0, 0.5f, 0});
        Box(g, {20, 1, 20});
        return g;
    }
    Rigidbody& Body(GameObject& g, float mass = 1, bool kinematic = false) {
        auto& rb = g.AddComponent<Rigidbody>();
        rb.SetMass(mass);
        rb.SetIsKinematic(kinematic);
        return rb;
    }
    // A dynamic unit box.
    Rigidbody& Crate(const std::string& name, Vector3 position, float mass = 1) {
        GameObject& g = Object(name, position);
        Box(g, {1, 1, 1});
        return Body(g, mass);
    }
    TriggerLog& Listen(GameObject& g) { return g.AddComponent<TriggerLog>(&log); }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;  // before the engine: its teardown still reports exits
    Engine engine;
    Scene& scene = engine.scene();
    PhysicsWorld& world = engine.physics();
};

}  // namespace engine::test
