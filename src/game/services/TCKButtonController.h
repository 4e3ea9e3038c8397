#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/touch/TouchButton.h"

namespace splurge {

class DeviceShake;

// The game's hooks into the buttons of the touch controls kit: every press asks for a light shake,
// and the swipe-out buttons held at once keep their pointers, so that pressing one does not take
// another's finger away. The kit's hooks are the engine's, for every button: installed by a run's
// controller, taken away with it.
class TCKButtonController {
public:
    explicit TCKButtonController(DeviceShake& shake) : shake_(shake) {}
    ~TCKButtonController();
    TCKButtonController(const TCKButtonController&) = delete;
    TCKButtonController& operator=(const TCKButtonController&) = delete;

    // The swipe-out buttons held now, in order of pressing.
    std::vector<engine::Handle<engine::TouchButton>> activeSwipeOutButtons;

    // Makes every kit button call the hooks below (and DeviceShake::LiteShake before each press).
    void InstallHooks();

    void OnButtonDown(engine::TouchButton& button);
    void OnButtonUp(engine::TouchButton& button);

private:
    bool Listed(engine::TouchButton& button) const;

    DeviceShake& shake_;
    bool installed_ = false;
};

}  // namespace splurge
