/*
 * Pins down the numeric and vector helpers in Expand: rounding, rotation, projection, sign
 * comparison, bit masks and colours. The functions are called directly with hand-calculated
 * values, so no fixture or engine is needed. Many cases sit on edges, such as halves, integer
 * limits, a zero axis or a distance equal to the limit, where a rewrite would most easily change
 * the result.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/util/Expand.h"

using engine::Vector2;
using engine::Vector3;
using splurge::Expand;

namespace {

// Sine and cosine of 90 degrees are not exact in floats, so the components are compared with a
// tolerance.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

}  // namespace

TEST(ExpandGeometryTest, RoundingHalvesAwayFromZero) {
    struct Case {
        float value;
        int rounded;
    } cases[] = {{-2.5f, -3}, {2.5f, 3},   {0, 0},           {2.4f, 2},
                 {-2.4f, -2}, {-0.5f, -1}, {1e10f, INT_MAX}, {-1e10f, INT_MIN}};
    // Values beyond the int range must stop at its limits; a plain cast of 1e10 would be undefined
    // in C++.
    for (const Case& c : cases) EXPECT_EQ(Expand::Round(c.value), c.rounded) << c.value;
    EXPECT_EQ(Expand::ToInt(Vector3(1.5f, -1.5f, 0.2f)), (engine::Vector3Int{2, -2, 0}));
    EXPECT_EQ(Expand::GetFloor(-1.5f), -2);
    EXPECT_EQ(Expand::GetCeil(-1.5f), -1);
    // The absolute value of INT_MIN does not fit an int, so the result is a float: 2^31.
    EXPECT_EQ(Expand::GetAbs(INT_MIN), 2147483648.0f);
    // A tiny deviation from a whole number, here 0.000001, still counts as whole.
    EXPECT_TRUE(Expand::IsInt(-3.000001f));
    EXPECT_FALSE(Expand::IsInt(2.1f));
}

TEST(ExpandGeometryTest, RotationTurnsClockwise) {
    ExpectNear(Expand::RotateByAngle(Vector2(0, 1), 90), {1, 0});
    ExpectNear(Expand::RotateAngle(Vector2(1, 0), 90), {0, -1});
    ExpectNear(Expand::RotateByAngle(Vector3(0, 1, 7), -90), {-1, 0});
    // Unlike the functions above, this one turns counterclockwise in xy for a positive angle about
    // +z: right becomes up. The axis has length 2, which must not scale the result.
    Vector3 turned = Expand::VectorRotate(Vector3(1, 0, 0), 90, Vector3(0, 0, 2));
    EXPECT_NEAR(turned.x, 0, 1e-5f);
    EXPECT_NEAR(turned.y, 1, 1e-5f);
    EXPECT_NEAR(Expand::PiAngle2Angle(Expand::Angle2PiAngle(33)), 33, 1e-4f);
}

TEST(ExpandGeometryTest, Projection) {
    ExpectNear(Expand::GetProjection(Vector3(3, 4, 0), Vector3(2, 0, 0)), {3, 0});
    // The projected vector is (0, 4) whichever way the axis points; the signed value below turns
    // negative against the axis.
    ExpectNear(Expand::GetProjection(Vector2(3, 4), Vector3(0, -1, 0)), {0, 4});
    EXPECT_NEAR(Expand::GetProjectionValue(Vector3(3, 4, 0), Vector3(0, -1, 0)), -4, 1e-4f);
    // The length of org is its full 3D length; the angle only looks at xy.
    EXPECT_NEAR(Expand::GetProjectionValue(Vector3(3, 0, 4), Vector3(1, 0, 0)), 5, 1e-4f);
    ExpectNear(Expand::GetProjection(Vector3(3, 4, 0), Vector3(0, 0, 0)), {0, 0});
    EXPECT_NEAR(Expand::GetProjectionValue(Vector3(3, 4, 0), Vector3(0, 0, 0)), 5, 1e-4f)
        << "no angle: cos 0";
}

TEST(ExpandGeometryTest, SignsMasksAndColours) {
    struct Case {
        float a, b;
        bool same;
    } cases[] = {{1, 2, true}, {-1, -0.5f, true}, {1, -1, false}, {0, 0, false}, {0, 1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Expand::IsSameSymbol(c.a, c.b), c.same) << c.a << " " << c.b;
        // Doubling keeps -0.5 from being cut to 0, which has no sign and matches nothing, not even
        // another 0.
        EXPECT_EQ(Expand::IsSameSymbol(static_cast<int>(c.a * 2), static_cast<int>(c.b * 2)), c.same);
    }
    // The second argument is a bit index that wraps at 32: -1 becomes 31 and 35 becomes 3, so both
    // find their bit, while 4 misses bit 3.
    EXPECT_TRUE(Expand::Incloud(1u << 31, -1));
    EXPECT_TRUE(Expand::Incloud(1u << 3, 35));
    EXPECT_FALSE(Expand::Incloud(1u << 3, 4));
    EXPECT_TRUE(Expand::IsDistanceLess({0, 0}, {3, 4}, 5.01f));
    // The distance is exactly 5, and the comparison is strict.
    EXPECT_FALSE(Expand::IsDistanceLess({0, 0}, {3, 4}, 5));
    // An amount of 1 doubles each channel, alpha included, and blue goes to 2 without being
    // clamped.
    EXPECT_EQ(Expand::AddLight(engine::Color(0.25f, 0.5f, 1, 0.5f), 1), engine::Color(0.5f, 1, 2, 1));
    EXPECT_EQ(Expand::SetColorAlpha(engine::Color::red(), 0.25f), engine::Color(1, 0, 0, 0.25f));
}
