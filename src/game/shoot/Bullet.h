#pragma once

#include <tuple>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerListener.h"
#include "game/shoot/BulletValue.h"

namespace splurge {

class GameContext;
class ShootMode;

// What the scene gives the bullet template, which copies (Instantiate) take whole.
struct BulletSceneData {
    engine::Handle<engine::Collider> clder;  // its trigger
    engine::Handle<engine::Animator> anim;   // states "bulletIdle", "BulletHit", "bulletDie"
    engine::Handle<ShootMode> mode;          // the shooting mode that fires it
    int enemyLayer = 0;                      // the layer of what it hits

    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"clder", &BulletSceneData::clder},
                          engine::Member{"anim", &BulletSceneData::anim},
                          engine::Member{"mode", &BulletSceneData::mode},
                          engine::Member{"enemyLayer", &BulletSceneData::enemyLayer}};
    }
};

// A bullet flying straight ahead from the muzzle: hits enemies through its trigger, may pass through
// some, and expires after its distance.
class Bullet final : public engine::ComponentT<Bullet>,
                     public BulletSceneData,
                     public engine::TriggerListener {
public:
    using Definition = BulletSceneData;
    explicit Bullet(GameContext& context) : context_(&context) {}
    Bullet(const Bullet& o) : ComponentT(o), BulletSceneData(o), context_(o.context_) {}

    BulletValue bulletValue;
    bool isDie = false;

    // Activates the bullet with the current shooting values.
    void Init();
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Destroy(bool ishit);

private:
    GameContext* context_;
    float distance = 0;
};

}  // namespace splurge
