/*
 * Shorthand for placing interface rectangles: Pinned writes a placement straight into an object's
 * rect, At and Area only return values, and Tall attaches such a value to an existing rect.
 */
#include "game/scene/PanelParts.h"

namespace splurge::panelparts {

engine::RectTransform& Pinned(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 position,
                              engine::Vector2 size) {
    auto& rect = engine::RectTransform::Ensure(object);
    rect.SetAnchors(anchor, anchor);
    // With pivot equal to anchor, anchor {1, 1} and position {-20, -20} leave the top-right corner
    // 20 units inside the parent's.
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

engine::RectPlacement At(engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 position,
                         engine::Vector2 size) {
    return {anchor, anchor, pivot, position, size};
}

engine::RectPlacement Area(engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
    return {anchorMin, anchorMax, {0.5f, 0.5f}, {0, 0}, {0, 0}};
}

engine::AdaptiveRect& Tall(engine::RectTransform& rect, const engine::RectPlacement& tall) {
    return engine::AdaptiveRect::Add(rect, tall);
}

}  // namespace splurge::panelparts
