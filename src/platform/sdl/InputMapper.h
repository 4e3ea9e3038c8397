#pragma once

#include <SDL.h>

#include <vector>

#include "engine/math/Vector.h"
#include "platform/sdl/FingerIds.h"

namespace engine {
class Input;
}

namespace platform::sdl {

class Window;

// Turns the player's SDL events into engine input: the mouse as pointer buttons 0 to 4 (left,
// right, middle, back, forward) with the pointer's position, fingers as touches with small stable
// ids, keys, typed text and the input method's composition, and the accelerometer where there is
// one. The mouse goes the way of the scripts' mouse lines (engine/input/Mouse.h), in pixels of the
// frame from its top left; touches are pixels of the frame, origin bottom-left. Without an
// accelerometer the Z key shakes the device (3 g on every axis for one frame), as the runner's
// `shake` does.
class InputMapper {
public:
    static constexpr SDL_Keycode kShakeKey = SDLK_z;

    InputMapper();
    ~InputMapper();
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;

    // What the platform itself should do about an event.
    enum class Action { None, ToggleFullscreen };
    Action Handle(const SDL_Event& event, engine::Input& input, const Window& window, bool typing);
    // Called after each frame: ends a shake given by the key.
    void AfterFrame(engine::Input& input);
    bool hasAccelerometer() const { return !sensors_.empty(); }
    // Lifts every held finger and button, for a window that lost the focus.
    void ReleaseAll(engine::Input& input);

private:
    // SDL's mouse position (points from the top left) in pixels of the frame from the top left.
    engine::Vector2 MousePixels(int x, int y, const Window& window) const;

    FingerIds fingers_;
    std::vector<SDL_Sensor*> sensors_;
    bool shaking_ = false;
    engine::Vector3 beforeShake_;
    bool buttons_[5] = {};
};

}  // namespace platform::sdl
