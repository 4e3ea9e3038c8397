#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/SpringJoint.h"

namespace splurge {

class Money;

// The hand's spring, set in its template.
struct HandSceneData {
    engine::Handle<engine::SpringJoint> spriteJoint;  // from the hand to the held banknote
};

// The invisible grabbing hand that follows one finger and pulls its banknote on a spring.
class Hand final : public engine::ComponentT<Hand>, public HandSceneData {
public:
    Hand() = default;
    Hand(const Hand& o) : ComponentT(o), HandSceneData(o) {}

    engine::Handle<Money> money;  // the held banknote
    int touchIndex = 0;           // the finger id

    // Takes hold of `m`: the spring now pulls it towards the hand.
    void AddMoney(Money& m);

    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace splurge
