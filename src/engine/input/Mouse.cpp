/*
 * Flips y between top-left and bottom-left origins and queues mouse events in the engine's form.
 * At height 600, y 100 becomes 500, and the same step leads back.
 */
#include "engine/input/Mouse.h"

namespace engine {

Vector2 WindowPixels(Vector2 screenPoint, int screenHeight) {
    return {screenPoint.x, static_cast<float>(screenHeight) - screenPoint.y};
}

Vector2 ScreenPixels(Vector2 windowPixels, int screenHeight) {
    return {windowPixels.x, static_cast<float>(screenHeight) - windowPixels.y};
}

void QueueMouseMove(Input& input, Vector2 windowPixels, int screenHeight) {
    input.QueuePointerPosition(ScreenPixels(windowPixels, screenHeight));
}

void QueueMouseButton(Input& input, int button, bool down, Vector2 windowPixels, int screenHeight) {
    // The position goes first, so that the button changes where the mouse was.
    QueueMouseMove(input, windowPixels, screenHeight);
    input.QueuePointerButton(button, down);
}

}  // namespace engine
