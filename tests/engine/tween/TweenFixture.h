#pragma once

#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"

namespace engine::testing {

inline constexpr float kFrameSeconds = 1.0f / 60;

// A tween manager advanced frame by frame, and a float tween on a plain variable.
class TweenFixture : public ::testing::Test {
protected:
    void Frames(int n, float dt = kFrameSeconds, float realDt = kFrameSeconds) {
        for (int i = 0; i < n; ++i) tweens.Update(dt, realDt);
    }
    Tween FloatTo(float& v, float end, float duration) {
        return tweens.To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration);
    }

    TweenManager tweens;
};

}  // namespace engine::testing
