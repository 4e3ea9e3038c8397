#pragma once

#include <memory>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"

namespace splurge {

class Behavior;
class Hand;

// The banknote's parts, set in its template; copies (Instantiate) take them whole and point them at
// their own parts.
struct MoneySceneData {
    engine::Handle<engine::Rigidbody> rig;
    engine::Handle<engine::Collider> collider;
    engine::Handle<Behavior> behavior;  // the desk toy's controller, whose list holds the note

    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"rig", &MoneySceneData::rig},
                          engine::Member{"collider", &MoneySceneData::collider},
                          engine::Member{"behavior", &MoneySceneData::behavior}};
    }
};

// A banknote (tag "Money"): a physical body that hands grab and blasts push. When its object goes,
// it lets go of its hand and leaves the controller's list.
class Money final : public engine::ComponentT<Money>, public MoneySceneData {
public:
    using Definition = MoneySceneData;
    Money() = default;
    Money(const Money& o) : ComponentT(o), MoneySceneData(o) {}

    engine::Handle<Hand> hand;  // the hand holding it, if any; set through SetHand

    // Held by `by` (null: let go). A held note glows, so that the player sees which one the finger
    // has; let go, it draws with its template's material again.
    void SetHand(Hand* by);

    // Destroys the banknote's object (the shooting mode's end).
    void DestroyMoney();

    void OnDestroy() override;

private:
    std::shared_ptr<engine::Material> released_;  // the material it draws with when not held
};

}  // namespace splurge
