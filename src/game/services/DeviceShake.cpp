#include "game/services/DeviceShake.h"

#include "game/services/DeviceShakeOld.h"

namespace splurge {

void DeviceShake::LiteShake() {
    if (canShake_) DeviceShakeOld::LitShock();
}

void DeviceShake::MediumShake() {
    if (canShake_) DeviceShakeOld::MediumShock();
}

void DeviceShake::HeavyShake() {
    if (canShake_) DeviceShakeOld::HeavyShock();
}

}  // namespace splurge
