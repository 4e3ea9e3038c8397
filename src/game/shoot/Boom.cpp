#include "game/shoot/Boom.h"

#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Continuations.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/flow/GameManager.h"
#include "game/pool/PoolManager.h"
#include "game/shoot/Enemy.h"
#include "game/shoot/ShootMode.h"

namespace splurge {
namespace {

void Hit(engine::Collider& c, const BulletValue& value) {
    if (c.gameObject().layer() != Enemy::kLayer) return;
    if (auto* enemy = c.gameObject().GetComponent<Enemy>()) enemy->OnHit(value);
    if (ShootMode* mode = ShootMode::Current()) mode->hitAudio.Play();
}

}  // namespace

void Boom::OnEnable() {
    ShootMode* mode = ShootMode::Current();
    if (mode && mode->shootValue) bulletValue.damage = 2 * mode->shootValue->damage;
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
    Hit(other, bulletValue);
}

void Boom::AttackCheck() {
    if (!collider) return;
    const float radius = collider->radius() * transform().localScale().x;
    std::vector<engine::Collider*> found;
    engine::Physics::OverlapSphere(transform().position(), radius, found, 1u << Enemy::kLayer);
    std::vector<engine::Handle<engine::Collider>> hits(found.begin(), found.end());
    for (const auto& c : hits)
        if (c) Hit(*c, bulletValue);
}

void Boom::Die() {
    GameManager* gm = GameManager::instance;
    ShootMode* mode = ShootMode::Current();
    if (gm && gm->poolManager && mode)
        gm->poolManager->Recycle(mode->boomPrefab, engine::Handle<engine::GameObject>(gameObject()));
}

void Boom::OnCloned(const engine::CloneMap& map) {
    map.Remap(collider);
}

}  // namespace splurge
