/*
 * Hands the clicked item itself to the listeners, ignoring the pointer data.
 */
#include "game/ui/CommonUIItem.h"

#include "engine/core/CloneMap.h"

namespace splurge {

void CommonUIItem::OnPointerClick(const engine::PointerEventData&) {
    OnClickEvent.Raise(*this);
}

}  // namespace splurge
