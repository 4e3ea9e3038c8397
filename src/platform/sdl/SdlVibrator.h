#pragma once

#include <memory>
#include <string>

#include "engine/haptics/VibratorDevice.h"

namespace platform::sdl {

// The engine's vibrator motor in the window: the rumble of the first game controller that has one,
// else the first haptic device that can rumble. Open gives none when the machine has neither.
class SdlVibrator final : public engine::VibratorDevice {
public:
    static std::unique_ptr<SdlVibrator> Open();
    ~SdlVibrator() override;
    SdlVibrator(const SdlVibrator&) = delete;
    SdlVibrator& operator=(const SdlVibrator&) = delete;

    void Rumble(int milliseconds) override;
    void Stop() override;
    std::string name() const override { return name_; }

private:
    struct Device;
    explicit SdlVibrator(std::unique_ptr<Device> device, std::string name);

    std::unique_ptr<Device> device_;
    std::string name_;
};

}  // namespace platform::sdl
