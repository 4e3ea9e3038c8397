/*
 * Makes a banknote glow while a hand holds it, and unlinks it from its controller when it is
 * destroyed.
 */
#include "game/scatter/Money.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/scatter/Behavior.h"
#include "game/scatter/Hand.h"

namespace splurge {
namespace {

constexpr engine::Color kHeldGlow{0.32f, 0.26f, 0.08f, 1};

}  // namespace

void Money::SetHand(Hand* by) {
    hand = by;
    auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    // `released_` holds the material to restore and also tells that the glow is on. When a note
    // passes straight from one hand to another, the first saved material is kept and the glowing
    // one is not saved over it.
    if (by && !released_) {
        released_ = renderer->sharedMaterial();
        renderer->material().emission = kHeldGlow;
    } else if (!by && released_) {
        renderer->SetSharedMaterial(std::move(released_));
        released_.reset();
    }
}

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
