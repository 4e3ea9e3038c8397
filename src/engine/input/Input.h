#pragma once

namespace engine {

// Touches, pointer buttons, keys and acceleration of the current frame.
class Input {
public:
    void Update();
};

}  // namespace engine
