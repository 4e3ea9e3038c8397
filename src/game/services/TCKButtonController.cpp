#include "game/services/TCKButtonController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "game/services/DeviceShake.h"

namespace splurge {
namespace {

bool Listed(engine::TouchButton& button) {
    auto& list = TCKButtonController::activeSwipeOutButtons;
    return std::find(list.begin(), list.end(), &button) != list.end();
}

}  // namespace

void TCKButtonController::InstallHooks() {
    engine::TouchButton::SetHooks(
        {[](engine::TouchButton&) { DeviceShake::LiteShake(); }, &OnButtonDown, &OnButtonUp});
}

void TCKButtonController::OnButtonDown(engine::TouchButton& button) {
    if (button.swipeOut() && !Listed(button)) activeSwipeOutButtons.emplace_back(button);
    for (const auto& held : activeSwipeOutButtons) {
        engine::TouchButton* b = held.get();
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
