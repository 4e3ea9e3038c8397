#pragma once

#include <string>

#include "engine/core/Result.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Vector.h"
#include "engine/ui/Rect.h"

namespace engine {
class Selectable;
}

namespace splurge {

// Where a player's pointer or finger goes for a named thing on the screen. Screen points are the
// engine's pixels from the bottom left; the dump gives window pixels from the top left, as the
// mouse reports them.

// The screen's height in pixels, which turns screen points into window pixels and back.
int ScreenHeight();

// The topmost control named NAME that a pointer reaches now, if any.
engine::Selectable* ReachableControl(const std::string& name);

// Where the 3D object's collider centre (or its position, without a collider) is on the screen.
engine::Result<engine::Vector2> ObjectScreenPoint(const std::string& name);

// Where a mouse click on NAME goes: the centre of the UI control NAME when a pointer there presses
// it, else the screen point of the 3D object NAME when no part of the interface takes the pointer
// there; a failure names what the pointer would meet instead.
engine::Result<engine::Vector2> MouseTarget(const std::string& name);

// A rectangle of screen points as the dump gives it: [x, y, width, height] in window pixels from the
// top left.
engine::JsonArray WindowBox(const engine::Rect& screenRect);

// The dump's `targets`: each reachable UI control → [x, y, width, height] of its rectangle, and each
// 3D object a player touches (the money button, the desk, the gun's load zone) → [x, y, 0, 0] of its
// screen point while the mouse reaches it there.
engine::JsonObject TargetsJson();

}  // namespace splurge
