#pragma once

#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerListener.h"
#include "game/shoot/BulletValue.h"

namespace splurge {

class GameContext;
class ShootMode;

// What the scene gives the explosion template, which copies (Instantiate) take whole.
struct BoomSceneData {
    engine::Handle<engine::SphereCollider> collider;  // radius × the object's x scale is the blast radius
    engine::Handle<ShootMode> mode;                   // the shooting mode whose enemies explode
    int enemyLayer = 0;                               // the layer of what it hits

    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"collider", &BoomSceneData::collider},
                          engine::Member{"mode", &BoomSceneData::mode},
                          engine::Member{"enemyLayer", &BoomSceneData::enemyLayer}};
    }
};

// An explosion of a killed enemy: hits every enemy in its radius 0.2 s after it appears, and every
// enemy that walks into it, then goes back to the pool after a second.
class Boom final : public engine::ComponentT<Boom>, public BoomSceneData, public engine::TriggerListener {
public:
    using Definition = BoomSceneData;
    static constexpr float kAttackDelay = 0.2f;
    static constexpr float kLifetime = 1;

    explicit Boom(GameContext& context) : context_(&context) {}
    Boom(const Boom& o) : ComponentT(o), BoomSceneData(o), bulletValue(o.bulletValue), context_(o.context_) {}

    BulletValue bulletValue{0, 0, 1, 0.5f, 0};

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void AttackCheck();
    void Die();

private:
    void Hit(engine::Collider& c);

    GameContext* context_;
};

}  // namespace splurge
