#pragma once

#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/physics/SpringJoint.h"

namespace splurge {

class Money;

// The hand's spring, set in its template.
struct HandSceneData {
    engine::Handle<engine::SpringJoint> spriteJoint;  // from the hand to the held banknote

    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"spriteJoint", &HandSceneData::spriteJoint}};
    }
};

// The invisible grabbing hand that follows one finger and pulls its banknote on a spring.
class Hand final : public engine::ComponentT<Hand>, public HandSceneData {
public:
    using Definition = HandSceneData;
    Hand() = default;
    Hand(const Hand& o) : ComponentT(o), HandSceneData(o) {}

    engine::Handle<Money> money;  // the held banknote
    int touchIndex = 0;           // the finger id

    // Takes hold of `m`: the spring now pulls it towards the hand.
    void AddMoney(Money& m);
};

}  // namespace splurge
