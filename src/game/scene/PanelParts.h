#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace splurge::panelparts {

// The scene panels' card colour, in addition to the common ones of uiparts.
constexpr engine::Color kCard{0.1f, 0.11f, 0.15f, 0.88f};

// A rectangle anchored at `anchor` with the same pivot, `position` away from it.
engine::RectTransform& Pinned(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 position,
                              engine::Vector2 size);

}  // namespace splurge::panelparts
