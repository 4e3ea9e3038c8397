#pragma once

#include <cstdint>
#include <vector>

namespace splurge {

// The device's vibrator, reached through the platform's vibrator service of the running engine.
// Patterns alternate off and on durations in milliseconds, starting with an off duration; repeat
// −1 plays them once.
class Vibrate {
public:
    // Looks the vibrator service up once, so that a missing one is reported when the wrapper is made.
    Vibrate();

    void DoVibrate(const std::vector<int64_t>& pattern, int repeat);
    void DoVibrate(int64_t milliseconds);
    void CancelVibrate();
    bool HasVibrator() const;
};

}  // namespace splurge
