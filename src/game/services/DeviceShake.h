#pragma once

namespace splurge {

// The game's entry to vibration, behind the master switch canShake (off at start).
class DeviceShake {
public:
    static bool canShake() { return canShake_; }
    static void SetCanShake(bool on) { canShake_ = on; }

    static void LiteShake();
    static void MediumShake();
    static void HeavyShake();

private:
    static inline bool canShake_ = false;
};

}  // namespace splurge
