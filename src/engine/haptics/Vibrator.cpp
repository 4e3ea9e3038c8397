/*
 * Plays vibration patterns by frame polling. Vibrate records the raw request, cleans the pattern,
 * stops what ran before and sets the schedule, and Update then walks the entries as real time
 * reaches them. The pattern, the current index and the start time of the next entry are the state
 * the two share. The device is only lent and may be null, in which case the schedule advances just
 * the same without a motor.
 */
#include "engine/haptics/Vibrator.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/haptics/VibratorDevice.h"

namespace engine {
namespace {

std::string Joined(const std::vector<int64_t>& pattern) {
    std::string s;
    for (int64_t v : pattern) s += (s.empty() ? "" : ",") + std::to_string(v);
    return s;
}

}  // namespace

Vibrator::Vibrator() = default;
Vibrator::~Vibrator() = default;

// Without a current Time the clock stands at 0, so nothing after the first positive duration comes
// due.
double Vibrator::Now() {
    return Time::HasCurrent() ? Time::Current().realtimeSinceStartup() : 0;
}

void Vibrator::SetDevice(VibratorDevice* device) {
    // The old motor is still called here, so it must be alive when it is replaced.
    if (device_ && playing_) device_->Stop();
    device_ = device;
}

void Vibrator::Vibrate(std::vector<int64_t> pattern, int repeat) {
    // Kept before the cleaning below, so requests() shows negative durations and bad repeat
    // indexes as they were asked for.
    requests_.push_back({pattern, repeat});
    Log::Info("Vibrator: pattern " + Joined(pattern) + " repeat " + std::to_string(repeat) +
              (device_ ? " on " + device_->name() : ", no device"));
    if (std::any_of(pattern.begin(), pattern.end(), [](int64_t v) { return v < 0; })) {
        Log::Error("Vibrator: negative durations count as 0");
        for (int64_t& v : pattern) v = std::max<int64_t>(v, 0);
    }
    if (repeat < -1 || (repeat >= 0 && static_cast<std::size_t>(repeat) >= pattern.size())) {
        Log::Error("Vibrator: repeat index " + std::to_string(repeat) +
                   " is outside the pattern; played once");
        repeat = -1;
    } else if (repeat >= 0 && std::accumulate(pattern.begin() + repeat, pattern.end(), int64_t{0}) == 0) {
        // A looping part of zero length would never move nextAt_ forward, and the loop in Update
        // would not end.
        Log::Error("Vibrator: the repeated part lasts no time; played once");
        repeat = -1;
    }
    Cancel();
    pattern_ = std::move(pattern);
    repeat_ = repeat;
    index_ = 0;
    nextAt_ = Now();
    playing_ = !pattern_.empty();
    // Starts the entries due at once, so that a pattern with a leading 0 does not wait for the
    // next frame.
    Update();
}

void Vibrator::Vibrate(int64_t milliseconds) {
    Vibrate({0, milliseconds}, -1);
}

void Vibrator::Cancel() {
    if (device_) device_->Stop();
    playing_ = false;
}

void Vibrator::Update() {
    const double now = Now();
    while (playing_ && nextAt_ <= now + 1e-9) {  // slack for the rounding of summed frame times
        const int64_t ms = pattern_[index_];
        // Odd entries are the on durations.
        if (index_ % 2 == 1 && ms > 0 && device_)
            device_->Rumble(static_cast<int>(std::min<int64_t>(ms, std::numeric_limits<int>::max())));
        // Adds to the planned time, not to now, so late frames do not stretch the pattern: {0, 30,
        // 40, 30} begun at 10.00 s has its second pulse planned for 10.07 s whenever frames fall.
        nextAt_ += static_cast<double>(ms) / 1000;
        if (++index_ == pattern_.size()) {
            if (repeat_ < 0) {
                playing_ = false;
            } else {
                index_ = static_cast<std::size_t>(repeat_);
            }
        }
    }
}

}  // namespace engine
