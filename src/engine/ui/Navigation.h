#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Members.h"

namespace engine {

class Selectable;

// How the selection moves away from a control with the arrow keys. Only Explicit moves it, to the
// control named for that direction (when it is active and interactable); None also keeps a pointer
// press from selecting the control.
struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };

    Mode mode = Mode::Automatic;
    Handle<Selectable> selectOnUp;
    Handle<Selectable> selectOnDown;
    Handle<Selectable> selectOnLeft;
    Handle<Selectable> selectOnRight;
    // The members, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{Member{"mode", &Navigation::mode}, Member{"selectOnUp", &Navigation::selectOnUp},
                          Member{"selectOnDown", &Navigation::selectOnDown},
                          Member{"selectOnLeft", &Navigation::selectOnLeft},
                          Member{"selectOnRight", &Navigation::selectOnRight}};
    }
};

}  // namespace engine
