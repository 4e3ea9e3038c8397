#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace engine {
class Engine;
}

namespace splurge::balance {

// The player's hands on the game: fingers on the touch screen and keys, queued into the engine's
// input for the next frame as the platform's events are. Screen points are in pixels, origin
// bottom-left, as touches are.
class Fingers {
public:
    explicit Fingers(engine::Engine& engine) : engine_(engine) {}

    // Lets go of what was only pressed for one frame (tapped fingers, pressed keys); call once
    // before each frame's decisions.
    void NextFrame();

    // A finger that lifted in this frame comes down again in the next one: it cannot do both at once.
    void Down(int finger, engine::Vector2 at);
    void MoveTo(int finger, engine::Vector2 at);
    void Up(int finger);
    // Down now, up at the next frame.
    void Tap(int finger, engine::Vector2 at);
    bool IsDown(int finger) const { return down_.count(finger) > 0; }
    std::optional<engine::Vector2> Where(int finger) const;

    // Pressed for one frame.
    void Key(engine::KeyCode key);

    // The centre of the UI control a finger reaches now, or of the 3D object on screen.
    std::optional<engine::Vector2> ControlCentre(const std::string& name) const;
    std::optional<engine::Vector2> ObjectPoint(const std::string& name) const;

private:
    engine::Engine& engine_;
    std::map<int, engine::Vector2> down_;
    std::vector<int> tapped_;
    std::vector<int> lifted_;  // in this frame
    std::vector<engine::KeyCode> pressed_;
};

}  // namespace splurge::balance
