#pragma once

#include <string>

namespace engine {

// A motor the platform can run: a phone's vibrator, a haptic device, a game controller's rumble.
class VibratorDevice {
public:
    virtual ~VibratorDevice() = default;
    // Runs the motor for this long from now, replacing a pulse that still runs.
    virtual void Rumble(int milliseconds) = 0;
    virtual void Stop() = 0;
    // For the log: what the motor is.
    virtual std::string name() const = 0;
};

}  // namespace engine
