#pragma once

namespace engine {

// Canvases, selection and pointer handling of the user interface.
class UISystem {
public:
    // Turns this frame's pointer and touch input into UI events.
    void ProcessInput();
};

}  // namespace engine
