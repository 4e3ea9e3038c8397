#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"

namespace splurge {

class Hand;

// The banknote's parts, set in its template; copies (Instantiate) take them whole and point them at
// their own parts.
struct MoneySceneData {
    engine::Handle<engine::Rigidbody> rig;
    engine::Handle<engine::Collider> collider;
};

// A banknote (tag "Money"): a physical body that hands grab and blasts push. When its object goes,
// it lets go of its hand and leaves the controller's list.
class Money final : public engine::ComponentT<Money>, public MoneySceneData {
public:
    Money() = default;
    Money(const Money& o) : ComponentT(o), MoneySceneData(o) {}

    engine::Handle<Hand> hand;  // the hand holding it, if any; set through SetHand

    // Held by `by` (null: let go). A held note glows, so that the player sees which one the finger
    // has; let go, it draws with its template's material again.
    void SetHand(Hand* by);

    // Destroys the banknote's object (the shooting mode's end).
    void DestroyMoney();

    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::shared_ptr<engine::Material> released_;  // the material it draws with when not held
};

}  // namespace splurge
