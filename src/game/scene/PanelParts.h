#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/AdaptiveRect.h"
#include "engine/ui/RectTransform.h"

namespace splurge::panelparts {

// The scene panels' card colour, in addition to the common ones of uiparts.
constexpr engine::Color kCard{0.1f, 0.11f, 0.15f, 0.94f};

// A rectangle anchored at `anchor` with the same pivot, `position` away from it.
engine::RectTransform& Pinned(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 position,
                              engine::Vector2 size);

// Placements for a tall (portrait) screen, in canvas units of the 1080 units wide canvas there.
// A rectangle of `size` whose pivot sits at `pivot` of itself, `position` away from `anchor`.
engine::RectPlacement At(engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 position,
                         engine::Vector2 size);
// The part of the parent between the anchors.
engine::RectPlacement Area(engine::Vector2 anchorMin, engine::Vector2 anchorMax);
// The rectangle takes `tall` on a tall screen and keeps its current placement elsewhere.
engine::AdaptiveRect& Tall(engine::RectTransform& rect, const engine::RectPlacement& tall);

}  // namespace splurge::panelparts
