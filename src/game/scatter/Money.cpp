#include "game/scatter/Money.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/scatter/Behavior.h"

namespace splurge {

void Money::DestroyMoney() {
    gameObject().scene().Destroy(gameObject());
}

void Money::OnDestroy() {
    Behavior* owner = behavior.get();
    if (!owner) return;
    owner->RemoveHandByMoney(*this);
    owner->RemoveMoney(*this);
}

}  // namespace splurge
