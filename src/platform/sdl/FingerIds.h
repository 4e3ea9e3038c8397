#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace platform::sdl {

// Gives each finger on the screen a small, stable id as phones do: the lowest id not held by
// another finger, kept until that finger lifts.
class FingerIds {
public:
    int Acquire(std::int64_t finger);
    std::optional<int> Find(std::int64_t finger) const;
    // The id the finger had, now free again.
    std::optional<int> Release(std::int64_t finger);
    void Clear() { ids_.clear(); }

private:
    std::map<std::int64_t, int> ids_;
};

}  // namespace platform::sdl
