#pragma once

#include "engine/input/Input.h"

namespace engine {

// The mouse as it reports itself: positions in pixels of the window from its top-left corner. The
// window's mouse events and the scripts' mouse lines both come this way, so that a script's click
// is the player's. The screen's height turns a position into the engine's pixels from the bottom
// left.
void QueueMouseMove(Input& input, Vector2 windowPixels, int screenHeight);
// The button pressed or let go with the mouse at `windowPixels`.
void QueueMouseButton(Input& input, int button, bool down, Vector2 windowPixels, int screenHeight);

// Window pixels (from the top left) of an engine screen point (from the bottom left), and back.
Vector2 WindowPixels(Vector2 screenPoint, int screenHeight);
Vector2 ScreenPixels(Vector2 windowPixels, int screenHeight);

}  // namespace engine
