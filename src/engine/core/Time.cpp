/*
 * Splits each frame's real time into scaled game time and fixed steps: BeginFrame comes first,
 * then NextFixedStep is called until it returns false.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double realDelta) {
    if (realDelta < 0) realDelta = 0;
    unscaledDeltaTime_ = static_cast<float>(realDelta);
    realtime_ += realDelta;
    double clamped = std::min(realDelta, static_cast<double>(kMaximumDeltaTime));
    if (frameCount_ == 0) clamped = std::min(clamped, static_cast<double>(fixedDeltaTime_));
    double scaled = clamped * timeScale_;
    gameTime_ += scaled;
    deltaTime_ = static_cast<float>(scaled);
    time_ = static_cast<float>(gameTime_);
    ++frameCount_;
}

bool Time::NextFixedStep() {
    // Leftover time carries over: 0.05 s of game time gives steps at 0.02 and 0.04 and keeps 0.01.
    // The small tolerance stops rounding from delaying a step that is due.
    if (fixedClock_ + fixedDeltaTime_ > gameTime_ + 1e-9) {
        inFixedStep_ = false;
        return false;
    }
    fixedClock_ += fixedDeltaTime_;
    fixedTime_ = static_cast<float>(fixedClock_);
    inFixedStep_ = true;
    return true;
}

}  // namespace engine
