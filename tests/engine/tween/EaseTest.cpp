/*
 * Compares easing curves with known values at single points, then sweeps them from 0 to 1 to check
 * their range. The end points matter because a tween that does not reach exactly 1 would stop
 * short of its target.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

}  // namespace

TEST_P(EaseValues, MatchTheCurve) {
    // For example, OutQuad at 0.5 is 1 - 0.5^2 = 0.75 and OutQuint is 1 - 0.5^5 = 0.96875.
    const EaseCase& c = GetParam();
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Tween, EaseValues,
    ::testing::Values(
        // End points of every curve.
        EaseCase{Ease::Linear, 0, 0}, EaseCase{Ease::Linear, 1, 1}, EaseCase{Ease::OutQuad, 0, 0},
        EaseCase{Ease::OutQuad, 1, 1}, EaseCase{Ease::OutBounce, 0, 0}, EaseCase{Ease::OutBounce, 1, 1},
        EaseCase{Ease::OutBack, 0, 0}, EaseCase{Ease::OutBack, 1, 1}, EaseCase{Ease::OutQuint, 0, 0},
        EaseCase{Ease::OutQuint, 1, 1},
        // Inner points.
        EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
        EaseCase{Ease::OutQuint, 0.5f, 0.96875f},
        EaseCase{Ease::OutBack, 0.5f, 1.0876975f},  // overshoot of s = 1.70158
        // Bounce: the first arc lands on 1 at 1/2.75, then three smaller bounces.
        EaseCase{Ease::OutBounce, 1 / 2.75f, 1}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
        EaseCase{Ease::OutBounce, 0.8f, 0.94f}, EaseCase{Ease::OutBounce, 0.95f, 0.98453125f}));

TEST(TweenEase, OutBackPeaksAboveOneOthersStayInRange) {
    float backPeak = 0;
    for (int i = 0; i <= 100; ++i) {
        const float t = i / 100.0f;
        backPeak = std::max(backPeak, EaseValue(Ease::OutBack, t));
        for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::OutBounce, Ease::OutQuint}) {
            // The small margin on both bounds allows for float rounding.
            EXPECT_GE(EaseValue(e, t), -1e-6f);
            EXPECT_LE(EaseValue(e, t), 1 + 1e-6f);
        }
    }
    // With s = 1.70158 the curve peaks at about 1.1 near t = 0.58, which the steps of 0.01 land
    // on.
    EXPECT_NEAR(backPeak, 1.1f, 0.002f);
}
