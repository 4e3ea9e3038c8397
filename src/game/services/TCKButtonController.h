#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/touch/TouchButton.h"

namespace splurge {

// The game's hooks into the buttons of the touch controls kit: every press asks for a light shake,
// and the swipe-out buttons held at once keep their pointers, so that pressing one does not take
// another's finger away.
class TCKButtonController {
public:
    // The swipe-out buttons held now, in order of pressing.
    static inline std::vector<engine::Handle<engine::TouchButton>> activeSwipeOutButtons;

    // Makes every kit button call the hooks below (and DeviceShake::LiteShake before each press).
    static void InstallHooks();

    static void OnButtonDown(engine::TouchButton& button);
    static void OnButtonUp(engine::TouchButton& button);
};

}  // namespace splurge
