#pragma once

#include <string>

#include "engine/math/Vector.h"

namespace engine {

class TouchButton;
class Touchpad;

// The on-screen controls that are switched on, found by their object's name, as game code asks
// for them ("is the fire button held?", "how far did the finger drag the pad this frame?"). A
// control registers itself while it is enabled; with several of one name the first enabled wins.
//   if (TouchControls::GetButtonPressed("Fire")) ...
//   Vector2 aim = TouchControls::GetAxes("Touchpad0");
class TouchControls {
public:
    static TouchButton* FindButton(const std::string& name);
    static Touchpad* FindTouchpad(const std::string& name);

    // A button is held, or a finger (or the mouse) is down on a touchpad; false for an unknown name.
    static bool GetButtonPressed(const std::string& name);
    // The touchpad's axes for this frame; zero for an unknown name.
    static Vector2 GetAxes(const std::string& name);

private:
    friend class TouchButton;
    friend class Touchpad;

    static void Add(TouchButton& button);
    static void Remove(TouchButton& button);
    static void Add(Touchpad& pad);
    static void Remove(Touchpad& pad);
};

}  // namespace engine
