#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/CurrentInstance.h"

namespace engine {

class VibratorDevice;

// The device's vibrator, as phones offer it: patterns of off and on durations in milliseconds,
// starting with an off duration, played once (repeat −1) or looping from the pattern's index
// `repeat` until cancelled. The platform lends a motor (SetDevice); the vibrator times the pulses
// at frame starts of real time. Without a motor nothing is felt, but every request is logged and
// kept (requests), so that runs without a device can be checked.
//   Vibrator::Current().Vibrate({0, 30, 40, 30}, -1);  // two 30 ms pulses
class Vibrator : public CurrentInstance<Vibrator> {
public:
    struct Request {
        std::vector<int64_t> pattern;
        int repeat = -1;
        bool operator==(const Request&) const = default;
    };

    Vibrator();
    ~Vibrator();
    Vibrator(const Vibrator&) = delete;
    Vibrator& operator=(const Vibrator&) = delete;

    // The motor to run, or null for none; it must outlive its use here (SetDevice(nullptr) first).
    void SetDevice(VibratorDevice* device);
    bool HasVibrator() const { return device_ != nullptr; }

    // Replaces what plays now. A repeat index outside the pattern, or a looping part that lasts no
    // time, plays the pattern once; negative durations count as 0. Both are logged as errors.
    void Vibrate(std::vector<int64_t> pattern, int repeat);
    // One pulse of this length.
    void Vibrate(int64_t milliseconds);
    void Cancel();
    bool isVibrating() const { return playing_; }

    // Every request since the start, in order; a single duration is kept as the pattern {0, ms}.
    const std::vector<Request>& requests() const { return requests_; }

    // Called by the engine at the start of every frame: starts the pulses that are due.
    void Update();

private:
    static double Now();

    VibratorDevice* device_ = nullptr;
    std::vector<Request> requests_;
    std::vector<int64_t> pattern_;
    int repeat_ = -1;
    bool playing_ = false;
    std::size_t index_ = 0;  // the entry of the pattern that begins at nextAt_
    double nextAt_ = 0;      // real time, seconds
};

}  // namespace engine
