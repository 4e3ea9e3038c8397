#pragma once

#include <memory>

#include "game/services/Vibrate.h"

namespace splurge {

// Three fixed vibration patterns behind the switch canShock, played on one Vibrate made at the first
// pattern and kept for the run.
class DeviceShakeOld {
public:
    bool canShock = true;

    // The wrapper, made on first use.
    Vibrate& vibrate();
    // True once vibrate() has made the wrapper.
    bool vibrateMade() const { return vibrate_ != nullptr; }

    void LitShock();     // one 1 ms pulse at once
    void MediumShock();  // two 12 ms pulses
    void HeavyShock();   // three 12 ms pulses

private:
    std::unique_ptr<Vibrate> vibrate_;
};

}  // namespace splurge
