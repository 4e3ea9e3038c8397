#include "game/scatter/Money.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/scatter/Behavior.h"

namespace splurge {

void Money::DestroyMoney() {
    gameObject().scene().Destroy(gameObject());
}

void Money::OnDestroy() {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->behavior) return;
    gm->behavior->RemoveHandByMoney(*this);
    gm->behavior->RemoveMoney(*this);
}

void Money::OnCloned(const engine::CloneMap& map) {
    map.Remap(rig);
    map.Remap(collider);
}

}  // namespace splurge
