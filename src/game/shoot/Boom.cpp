/*
 * Deals an explosion's damage along two paths that both end in Hit: one sphere query after a
 * delay, and the trigger for enemies that come in. Enabling the object starts both timers, so each
 * reuse from the pool begins a new run without further setup.
 */
#include "game/shoot/Boom.h"

#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Continuations.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/context/GameContext.h"
#include "game/pool/PoolManager.h"
#include "game/shoot/Enemy.h"
#include "game/shoot/ShootMode.h"

namespace splurge {

void Boom::Hit(engine::Collider& c) {
    if (c.gameObject().layer() != enemyLayer) return;
    if (auto* enemy = c.gameObject().GetComponent<Enemy>()) enemy->OnHit(bulletValue);
    if (ShootMode* shoot = mode.get()) shoot->hitAudio.Play();
}

void Boom::OnEnable() {
    ShootMode* shoot = mode.get();
    // A shot damage of 5 gives an explosion 10. Without a mode or its values, the previous damage
    // stays.
    if (shoot && shoot->shootValue) bulletValue.damage = 2 * shoot->shootValue->damage;
    engine::Handle<Boom> self(this);
    engine::Continuations& later = engine::Continuations::Current();
    later.Start(gameObject(), engine::WaitForSeconds{kAttackDelay}, [self] {
        if (self) self->AttackCheck();
    });
    later.Start(gameObject(), engine::WaitForSeconds{kLifetime}, [self] {
        if (self) self->Die();
    });
}

void Boom::OnTriggerEnter(engine::Collider& other) {
    Hit(other);
}

void Boom::AttackCheck() {
    if (!collider) return;
    const float radius = collider->radius() * transform().localScale().x;
    std::vector<engine::Collider*> found;
    // The mask has one bit per layer: layer 8 gives 256.
    engine::Physics::OverlapSphere(transform().position(), radius, found, 1u << enemyLayer);
    // A hit can run code that destroys other colliders found here, so they are held by handles and
    // checked before use.
    std::vector<engine::Handle<engine::Collider>> hits(found.begin(), found.end());
    for (const auto& c : hits)
        if (c) Hit(*c);
}

void Boom::Die() {
    PoolManager* pool = context_->poolManager.get();
    if (ShootMode* shoot = mode.get(); pool && shoot)
        pool->Recycle(shoot->boomPrefab, engine::Handle<engine::GameObject>(gameObject()));
}

}  // namespace splurge
