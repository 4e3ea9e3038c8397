#pragma once

#include "game/services/DeviceShakeOld.h"

namespace splurge {

// The game's entry to vibration, behind the master switch canShake (off at start, then the
// settings' vibration switch). One per run: the context's.
class DeviceShake {
public:
    bool canShake() const { return canShake_; }
    void SetCanShake(bool on) { canShake_ = on; }

    void LiteShake();
    void MediumShake();
    void HeavyShake();

    DeviceShakeOld shakeOld;  // the patterns

private:
    bool canShake_ = false;
};

}  // namespace splurge
