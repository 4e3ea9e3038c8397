/*
 * Holds the list of swipe-out buttons under a finger and, at each press of any button, marks those
 * buttons' stored pointers as dragging on them again. The engine reaches this object through
 * closures that capture it, so the hooks must go before the object does. A press adds to the list
 * and a release removes.
 */
#include "game/services/TCKButtonController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "game/services/DeviceShake.h"

namespace splurge {

bool TCKButtonController::Listed(engine::TouchButton& button) const {
    return std::find(activeSwipeOutButtons.begin(), activeSwipeOutButtons.end(), &button) !=
           activeSwipeOutButtons.end();
}

TCKButtonController::~TCKButtonController() {
    // A controller that never installed its hooks leaves those of another one in place.
    if (installed_) engine::TouchButton::SetHooks({});
}

void TCKButtonController::InstallHooks() {
    engine::TouchButton::SetHooks({[this](engine::TouchButton&) { shake_.LiteShake(); },
                                   [this](engine::TouchButton& b) { OnButtonDown(b); },
                                   [this](engine::TouchButton& b) { OnButtonUp(b); }});
    installed_ = true;
}

void TCKButtonController::OnButtonDown(engine::TouchButton& button) {
    // A second press without a release in between adds no second entry.
    if (button.swipeOut() && !Listed(button)) activeSwipeOutButtons.emplace_back(button);
    for (const auto& held : activeSwipeOutButtons) {
        engine::TouchButton* b = held.get();
        // A handle can outlive its button and then reads null.
        if (!b || !b->keepPointerData()) continue;
        if (engine::PointerEventData* pointer = b->lastPointer()) {
            pointer->dragging = true;
            pointer->pointerDrag = &b->gameObject();
        }
    }
}

void TCKButtonController::OnButtonUp(engine::TouchButton& button) {
    if (!button.swipeOut()) return;
    std::erase_if(activeSwipeOutButtons, [&](const auto& h) { return h == &button; });
}

}  // namespace splurge
