/*
 * Links hand and banknote in both directions, then connects the spring to the note's body.
 */
#include "game/scatter/Hand.h"

#include "engine/core/CloneMap.h"
#include "game/scatter/Money.h"

namespace splurge {

void Hand::AddMoney(Money& m) {
    money = m;
    m.SetHand(this);
    if (spriteJoint) spriteJoint->SetConnectedBody(m.rig.get());
}

}  // namespace splurge
