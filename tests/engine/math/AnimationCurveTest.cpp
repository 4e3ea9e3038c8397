#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/AnimationCurve.h"

namespace engine {
namespace {

TEST(AnimationCurveTest, EvaluatesHermiteBetweenKeysAndHoldsOutside) {
    // A straight line written with matching tangents stays straight; flat tangents ease in and out.
    const AnimationCurve line({{0, 0, 1, 1}, {10, 10, 1, 1}});
    const AnimationCurve eased({{10, 1, 0, 0}, {0, 0, 0, 0}});  // keys given out of order
    const struct {
        const AnimationCurve& curve;
        float time, value;
    } cases[] = {
        {line, -5, 0},    {line, 2.5f, 2.5f},      {line, 7, 7},  {line, 20, 10},
        {eased, 5, 0.5f}, {eased, 2.5f, 0.15625f}, {eased, 0, 0}, {eased, 11, 1},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f) << c.time;
}

TEST(AnimationCurveTest, AnInfiniteTangentStepsAndAnEmptyCurveIsZero) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({{0, 1, 0, inf}, {1, 3, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_EQ(step.Evaluate(1), 3);
    EXPECT_EQ(AnimationCurve().Evaluate(4), 0);
    EXPECT_EQ(AnimationCurve({{2, 7, 0, 0}}).Evaluate(-1), 7);
}

}  // namespace
}  // namespace engine
