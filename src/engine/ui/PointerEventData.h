#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace engine {

// The UI's last hit test for a pointer and what its answer depended on.
struct PointerHitCache {
    bool valid = false;
    Vector2 position;
    Vector2 screen;
    uint64_t layoutVersion = 0;
    Handle<GameObject> hit;
};

// The state of one pointer as the UI tracks it across frames: the mouse (pointer id kMouse) or one
// finger (pointer id = finger id). Positions are screen pixels, origin bottom-left, y up.
// UISystem::FindPointer gives mutable access, for controls that hand a pointer's drag to another
// object while it is held.
struct PointerEventData {
    static constexpr int kMouse = -1;

    int pointerId = kMouse;
    Vector2 position;
    Vector2 delta;          // since the previous frame
    Vector2 pressPosition;  // where the current press began
    bool pressed = false;   // the button or finger is down

    Handle<GameObject> pointerEnter;     // the topmost object under the pointer
    Handle<GameObject> rawPointerPress;  // what was hit when the press began
    Handle<GameObject> pointerPress;     // the object that took the press: it gets up and click
    Handle<GameObject> pointerDrag;      // the object that gets drag events during this press
    bool eligibleForClick = false;       // no drag has taken the press away from pointerPress
    bool dragging = false;
    PointerHitCache hitCache;
};

}  // namespace engine
