#pragma once

#include <cstdint>

namespace engine {

// Counts the changes that can move, show or hide a UI rectangle or change which one lies on top:
// activity, parents and sibling order, objects and components added, enabled or destroyed, local
// scale, and the UI's own rectangles and hit-test settings. A cache of hit tests keeps the count it
// was made at; any change since makes it stale. Main thread only, as the objects it counts.
class LayoutVersion {
public:
    static uint64_t value() { return value_; }
    static void Bump() { ++value_; }

private:
    static inline uint64_t value_ = 0;
};

}  // namespace engine
