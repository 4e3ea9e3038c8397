/*
 * Plays fixed patterns that alternate waits and pulses in milliseconds: {12, 12, 12, 12} waits 12
 * and pulses 12, twice over.
 */
#include "game/services/DeviceShakeOld.h"

namespace splurge {

Vibrate& DeviceShakeOld::vibrate() {
    if (!vibrate_) vibrate_ = std::make_unique<Vibrate>();
    return *vibrate_;
}

void DeviceShakeOld::LitShock() {
    if (canShock) vibrate().DoVibrate({0, 1}, -1);
}

void DeviceShakeOld::MediumShock() {
    if (canShock) vibrate().DoVibrate({12, 12, 12, 12}, -1);
}

void DeviceShakeOld::HeavyShock() {
    if (canShock) vibrate().DoVibrate({12, 12, 12, 12, 12, 12}, -1);
}

}  // namespace splurge
