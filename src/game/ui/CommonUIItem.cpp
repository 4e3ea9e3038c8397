#include "game/ui/CommonUIItem.h"

#include "engine/core/CloneMap.h"

namespace splurge {

void CommonUIItem::OnPointerClick(const engine::PointerEventData&) {
    OnClickEvent.Raise(*this);
}

void CommonUIItem::OnCloned(const engine::CloneMap& map) {
    map.RemapAll(tweenPlayer);
    map.RemapAll(animators);
    map.RemapAll(texts);
    map.RemapAll(images);
    map.RemapAll(buttons);
    map.RemapAll(gameObjects);
}

}  // namespace splurge
