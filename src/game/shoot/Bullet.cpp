/*
 * Flies a pooled bullet until it has hit enough enemies or gone too far, then plays an ending and
 * recycles it. Init has to run at each firing, since it undoes what Destroy leaves behind: the
 * dead flag, the disabled collider and the travelled distance.
 */
#include "game/shoot/Bullet.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/context/GameContext.h"
#include "game/pool/PoolManager.h"
#include "game/shoot/Enemy.h"
#include "game/shoot/ShootMode.h"
#include "game/util/Expand.h"

namespace splurge {
namespace {

constexpr float kDieAnimationSeconds = 2;  // a spent or expired bullet plays this long before it is pooled

}  // namespace

void Bullet::Init() {
    gameObject().SetActive(true);
    distance = 0;
    if (ShootMode* shoot = mode.get(); shoot && shoot->shootValue) {
        const ShootValue& v = *shoot->shootValue;
        // A copy, so that passCount counts down for this bullet alone.
        bulletValue = {v.bulletSpeed, v.bulletDistance, v.damage, v.beatBackDiatance, v.passCount};
    }
    if (anim) anim->Play("bulletIdle", 0, 0);
    isDie = false;
    if (clder) clder->SetEnabled(true);
}

void Bullet::Update() {
    if (isDie) return;
    const float step = bulletValue.speed * engine::Time::Current().deltaTime();
    distance += step;
    transform().Translate(transform().forward() * step);
    // Checked after the move, so a bullet may overshoot: at speed 16 and 0.25 s frames, a limit of
    // 10 ends it on the third step, at 12.
    if (distance > bulletValue.maxDistance) Destroy(false);
}

void Bullet::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().layer() != enemyLayer) return;
    if (auto* enemy = other.gameObject().GetComponent<Enemy>()) enemy->OnHit(bulletValue);
    if (ShootMode* shoot = mode.get()) shoot->hitAudio.Play();
    // With passCount 1 the first hit leaves 0 and the bullet flies on; the second leaves −1 and
    // ends it.
    if (--bulletValue.passCount < 0) Destroy(true);
}

void Bullet::Destroy(bool ishit) {
    // Stops Update from moving the bullet while its ending plays.
    isDie = true;
    if (ishit) {
        if (anim) anim->Play("BulletHit", 0, 0);
    } else {
        if (anim) {
            anim->Play("bulletDie", 0, 0);
            anim->SetSpeed(Expand::GetRandom(0.3f, 1.5f, true));
        }
        transform().Rotate({0, static_cast<float>(Expand::GetRandom(-50, 50, true)), 0});
    }
    // A spent bullet must hit nothing while it waits to be pooled.
    if (clder) clder->SetEnabled(false);
    PoolManager* pool = context_->poolManager.get();
    if (ShootMode* shoot = mode.get(); pool && shoot)
        pool->RecycleCompont(shoot->bulletPrefab, engine::Handle<Bullet>(*this), kDieAnimationSeconds);
}

}  // namespace splurge
