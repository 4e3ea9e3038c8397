#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerListener.h"
#include "game/shoot/BulletValue.h"

namespace splurge {

// What the scene gives the bullet template, which copies (Instantiate) take whole.
struct BulletSceneData {
    engine::Handle<engine::Collider> clder;  // its trigger
    engine::Handle<engine::Animator> anim;   // states "bulletIdle", "BulletHit", "bulletDie"
};

// A bullet flying straight ahead from the muzzle: hits enemies through its trigger, may pass through
// some, and expires after its distance.
class Bullet final : public engine::ComponentT<Bullet>,
                     public BulletSceneData,
                     public engine::TriggerListener {
public:
    Bullet() = default;
    Bullet(const Bullet& o) : ComponentT(o), BulletSceneData(o) {}

    BulletValue bulletValue;
    bool isDie = false;

    // Activates the bullet with the current shooting values.
    void Init();
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Destroy(bool ishit);

    void OnCloned(const engine::CloneMap& map) override;

private:
    float distance = 0;
};

}  // namespace splurge
