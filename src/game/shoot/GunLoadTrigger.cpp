/*
 * Passes a banknote resting in the gun's trigger zone to the shooting mode, which does the
 * loading.
 */
#include "game/shoot/GunLoadTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/scatter/Money.h"
#include "game/shoot/ShootMode.h"

namespace splurge {

void GunLoadTrigger::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Money")) return;
    ShootMode* shoot = mode.get();
    // Without a shootValue there is no capacity to compare with, so the note is left alone.
    if (!shoot || !shoot->shootValue || shoot->run.bulletCount >= shoot->shootValue->maxBullet) return;
    if (auto* money = other.gameObject().GetComponent<Money>()) shoot->OnDrageMoneyToGun(*money);
}

}  // namespace splurge
