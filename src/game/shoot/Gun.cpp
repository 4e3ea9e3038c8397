/*
 * Turns the gun within its limits, plays its recoil and shows the run's ammunition as text and as
 * a bar.
 */
#include "game/shoot/Gun.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "game/shoot/ShootRun.h"

namespace splurge {
namespace {

constexpr float kIndicatorWidth = 8;
constexpr float kIndicatorPerBullet = 8.0f / 20;

}  // namespace

void Gun::Aim(float degrees) {
    float angle = degrees + transform().eulerAngles().y;
    // A yaw read as 0 to 360 has to become signed before the clamp: 350 with a turn of -5 gives
    // 345, then -15, whereas clamping 345 would swing the gun to +75.
    if (angle > 180) angle -= 360;
    angle = std::clamp(angle, -maxAngle, maxAngle);
    transform().SetRotation(engine::Quaternion::Euler(0, angle, 0));
}

void Gun::Recoil() {
    if (anim) anim->Play("GunShoot", 0, 0);
}

void Gun::ShowAmmunition(const ShootRun& run) {
    if (bulletCountText)
        bulletCountText->SetText(engine::ToString(run.bulletCount) + "/" +
                                 engine::ToString(run.bulletCapacity));
    if (!bulletShowObj) return;
    bulletShowObj->gameObject().SetActive(run.bulletCount != 0);
    bulletShowObj->SetLocalScale({kIndicatorWidth, run.bulletCount * kIndicatorPerBullet, kIndicatorWidth});
}

}  // namespace splurge
