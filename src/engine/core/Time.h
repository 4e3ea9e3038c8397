#pragma once

#include <cstdint>

#include "engine/core/CurrentInstance.h"

namespace engine {

// Both clocks of the frame loop. Game time follows the time scale; real time does not.
class Time : public CurrentInstance<Time> {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    // The clocks of the running engine.
    float time() const { return inFixedStep_ ? fixedTime_ : time_; }
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledTime() const { return static_cast<float>(realtime_); }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double realtimeSinceStartup() const { return realtime_; }
    double gameTimeExact() const { return gameTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    float fixedTime() const { return fixedTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    int64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Advances both clocks by one frame of `realDelta` seconds. Game time advances by the real delta
    // clamped to the maximum frame time (and to one fixed step on the first frame), times the scale.
    void BeginFrame(double realDelta);
    // True while another fixed step is due; advances the fixed clock by one step.
    bool NextFixedStep();
    void EndFixedSteps() { inFixedStep_ = false; }

private:
    float time_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double realtime_ = 0;
    float fixedTime_ = 0;
    float fixedDeltaTime_ = kFixedDeltaTime;
    float timeScale_ = 1;
    int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
    double gameTime_ = 0;  // accumulated in double to keep long runs exact
    double fixedClock_ = 0;
};

}  // namespace engine
