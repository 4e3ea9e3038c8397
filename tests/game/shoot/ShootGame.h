#pragma once

#include <vector>

#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/flow/SelectMode.h"
#include "game/pool/PoolManager.h"
#include "game/shoot/Bullet.h"
#include "game/shoot/Enemy.h"
#include "game/shoot/ShootMode.h"
#include "support/GameFixture.h"

namespace splurge::testing {

// A shooting game on the main scene, past its intro and teaching panel, with no spawning unless a
// test wants it: enemies and bullets are placed where a test needs them.
class ShootGame : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Seconds(3);
        gm().selectModePanel->Select(2);
        Seconds(0.6);
        mode().CloseTeachPanel();
        StopSpawning();
        // Health as each kind's own, whatever the difficulty has risen to meanwhile.
        mode().diffcultToEnemyHpScale = engine::AnimationCurve({{0, 1, 0, 0}});
    }
    ShootMode& mode() { return *gm().shootMode; }
    ShootValue& values() { return *mode().shootValue; }

    void StopSpawning() { mode().run.nextSpawnEnemyTime = 1e9f; }

    // A copy of enemy kind `kind` from the pool, ready at `at`, past its rise from the ground.
    Enemy& PlaceEnemy(std::size_t kind, engine::Vector3 at, bool walking = false) {
        Enemy& tpl = *mode().spawner->enemyPrefabs.at(kind);
        engine::GameObject* copy = ctx().poolManager->Get(
            engine::Handle<engine::GameObject>(tpl.gameObject()), nullptr, engine::Vector3::zero());
        Enemy& e = *copy->GetComponent<Enemy>();
        e.Init(tpl);
        e.transform().SetPosition(at);
        mode().spawner->enemys.emplace_back(e);
        if (!walking) e.speed = 0;
        return e;
    }
    // The bullets in flight, in scene order.
    std::vector<Bullet*> Flying() {
        std::vector<Bullet*> out;
        for (engine::GameObject* root : engine->scene().roots())
            if (auto* b = root->GetComponent<Bullet>(); b && root->activeInHierarchy() && !b->isDie)
                out.push_back(b);
        return out;
    }
    // One bullet from the pool at `at`, flying along +z with the current values.
    Bullet& FireAt(engine::Vector3 at) {
        Bullet& b = *ctx().poolManager->GetGameObjectWithCompont(mode().bulletPrefab, nullptr);
        b.transform().SetPositionAndRotation(at, engine::Quaternion::identity());
        b.Init();
        return b;
    }
};

}  // namespace splurge::testing
