#include "game/shoot/GunLoadTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/flow/GameManager.h"
#include "game/scatter/Money.h"
#include "game/shoot/ShootMode.h"

namespace splurge {

void GunLoadTrigger::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Money")) return;
    GameManager* gm = GameManager::instance;
    ShootMode* mode = gm ? gm->shootMode.get() : nullptr;
    if (!mode || !mode->shootValue || mode->bulletCount >= mode->shootValue->maxBullet) return;
    if (auto* money = other.gameObject().GetComponent<Money>()) mode->OnDrageMoneyToGun(*money);
}

}  // namespace splurge
