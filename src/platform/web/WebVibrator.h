#pragma once

#include <string>

#include "engine/haptics/VibratorDevice.h"

namespace platform::web {

// The engine's vibrator motor in the browser: navigator.vibrate, where the browser has it (phones'
// browsers mostly; the page's first tap allows it).
class WebVibrator final : public engine::VibratorDevice {
public:
    // The browser offers navigator.vibrate.
    static bool Available();
    void Rumble(int milliseconds) override;
    void Stop() override;
    std::string name() const override { return "navigator.vibrate"; }
};

}  // namespace platform::web
