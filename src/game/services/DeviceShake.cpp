/*
 * Passes a vibration request on only when canShake_ is set; shakeOld then applies its own switch,
 * canShock.
 */
#include "game/services/DeviceShake.h"

namespace splurge {

void DeviceShake::LiteShake() {
    if (canShake_) shakeOld.LitShock();
}

void DeviceShake::MediumShake() {
    if (canShake_) shakeOld.MediumShock();
}

void DeviceShake::HeavyShake() {
    if (canShake_) shakeOld.HeavyShock();
}

}  // namespace splurge
