/*
 * Counts a desk tap before raising OnTap, so handlers read the new total.
 */
#include "game/context/DeskCounter.h"

namespace splurge {

void DeskCounter::Tap() {
    clickCount += 1;
    if (OnTap.HasHandlers()) OnTap.Raise();
}

}  // namespace splurge
