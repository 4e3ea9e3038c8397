#pragma once

#include <memory>

#include "game/services/Vibrate.h"

namespace splurge {

// Three fixed vibration patterns behind the switch canShock, played on one shared Vibrate.
class DeviceShakeOld {
public:
    static inline bool canShock = true;

    // The shared wrapper, made on first use and kept for the whole run.
    static Vibrate& vibrate();
    // True once vibrate() has made the wrapper.
    static bool vibrateMade() { return vibrate_ != nullptr; }

    static void LitShock();     // one 1 ms pulse at once
    static void MediumShock();  // two 12 ms pulses
    static void HeavyShock();   // three 12 ms pulses

private:
    static inline std::unique_ptr<Vibrate> vibrate_;
};

}  // namespace splurge
