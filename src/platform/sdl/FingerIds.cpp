/*
 * Maps SDL's finger numbers to small ids held in ids_: Acquire assigns one, Find looks it up and
 * Release frees it for the next finger.
 */
#include "platform/sdl/FingerIds.h"

namespace platform::sdl {

int FingerIds::Acquire(std::int64_t finger) {
    if (auto held = Find(finger)) return *held;
    auto taken = [&](int id) {
        for (const auto& entry : ids_)
            if (entry.second == id) return true;
        return false;
    };
    // Searches upward from 0: with 0 and 2 held, the next finger gets 1.
    int id = 0;
    while (taken(id)) ++id;
    ids_[finger] = id;
    return id;
}

std::optional<int> FingerIds::Find(std::int64_t finger) const {
    auto it = ids_.find(finger);
    if (it == ids_.end()) return std::nullopt;
    return it->second;
}

std::optional<int> FingerIds::Release(std::int64_t finger) {
    auto it = ids_.find(finger);
    if (it == ids_.end()) return std::nullopt;
    const int id = it->second;
    ids_.erase(it);
    return id;
}

}  // namespace platform::sdl
