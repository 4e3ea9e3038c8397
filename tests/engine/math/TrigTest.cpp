#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/math/Trig.h"

namespace engine {
namespace {

float FromBits(uint32_t bits) {
    return std::bit_cast<float>(bits);
}

// The float nearest to the double-precision value, which these are meant to be.
float Nearest(double v) {
    return static_cast<float>(v);
}

TEST(TrigTest, PinsTheBitsOfAnglesWhereCLibrariesDisagree) {
    // Angles of a desk game's note turning within a substep: glibc's sinf answers one bit above
    // the nearest float (0x3d517764, 0x3b7980b0, 0x3e74419d, 0x3e9f8feb), musl's does not.
    const struct {
        uint32_t angle, sine;
    } cases[] = {
        {0x3d518eca, 0x3d517763},
        {0x3b7980d7, 0x3b7980af},
        {0x3e76a24a, 0x3e74419c},
        {0x3ea243d0, 0x3e9f8fea},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::bit_cast<uint32_t>(Sin(FromBits(c.angle))), c.sine) << std::hex << c.angle;
}

TEST(TrigTest, GivesTheNearestFloatOverSeveralTurns) {
    // Every 997th float in [-20, 20] (both signs, every quadrant): at most one bit from the nearest
    // float, nearly always the nearest itself.
    int off = 0, count = 0;
    for (uint32_t bits = 0; bits <= std::bit_cast<uint32_t>(20.0f); bits += 997) {
        for (float x : {FromBits(bits), -FromBits(bits)}) {
            const float got[] = {Sin(x), Cos(x), Tan(x)};
            const float want[] = {Nearest(std::sin(double{x})), Nearest(std::cos(double{x})),
                                  Nearest(std::tan(double{x}))};
            for (int i = 0; i < 3; ++i) {
                const float ulp =
                    std::fabs(std::nextafter(want[i], std::copysign(INFINITY, want[i])) - want[i]);
                EXPECT_LE(std::fabs(got[i] - want[i]), ulp) << x << " function " << i;
                off += got[i] != want[i];
            }
            count += 3;
        }
    }
    EXPECT_LT(off, count / 100000 + 1);
    EXPECT_EQ(Sin(0), 0);
    EXPECT_EQ(Cos(0), 1);
    EXPECT_EQ(Tan(0), 0);
    // glibc's tanf of the camera's half field of view is one bit above the nearest float.
    EXPECT_EQ(std::bit_cast<uint32_t>(Tan(FromBits(0x3f060a92))), 0x3f13cd3a);
    EXPECT_TRUE(std::isnan(Sin(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(Cos(std::numeric_limits<float>::quiet_NaN())));
    // Far angles still land on the unit circle.
    EXPECT_NEAR(Sin(1e9f) * Sin(1e9f) + Cos(1e9f) * Cos(1e9f), 1, 1e-6);
}

}  // namespace
}  // namespace engine
