/*
 * Checks the generator's replay from seeds and saved states, and the bounds of its integer and
 * float ranges. Random keeps one shared state, so each test sets it first, by seed or by SetState.
 * To reach range ends that random draws would hardly ever hit, StateYielding builds a state whose
 * next raw output is chosen in advance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/core/Random.h"

using engine::Random;

namespace {

// A state whose next raw output is `output`: the xorshift128 step solved backwards with s3 = 0.
Random::State StateYielding(uint32_t output) {
    uint32_t t = output;  // solve output = t ^ (t >> 8)
    // The top eight bits of t are right from the start and each pass settles eight more, so four
    // passes cover all 32.
    for (int i = 0; i < 4; ++i) t = output ^ (t >> 8);
    uint32_t s0 = t;  // solve t = s0 ^ (s0 << 11)
    // Here the low bits settle first, eleven at a time: 11, 22, then all 32.
    for (int i = 0; i < 3; ++i) s0 = t ^ (s0 << 11);
    // The two middle words do not enter the next output. Being non-zero, they keep the state from
    // being all zeros when output is 0, a state xorshift cannot leave.
    return {s0, 7, 11, 0};
}

std::vector<uint32_t> Draws(int n) {
    std::vector<uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::NextUInt());
    return out;
}

}  // namespace

TEST(RandomTest, SeedsAndSavedStatesReplayTheSameSequence) {
    Random::InitState(42);
    Random::State seeded = Random::state();
    std::vector<uint32_t> first = Draws(5);
    Random::State middle = Random::state();
    std::vector<uint32_t> later = Draws(3);

    Random::InitState(42);
    EXPECT_EQ(Random::state(), seeded);
    EXPECT_EQ(Draws(5), first);
    Random::SetState(middle);
    EXPECT_EQ(Draws(3), later);

    Random::InitState(43);
    EXPECT_NE(Draws(5), first);
}

TEST(RandomTest, IntegerRangeExcludesMaxAndHandlesDegenerateSpans) {
    struct Case {
        // {10, 2} is a reversed span and still excludes max, giving 3 to 10. INT_MIN to INT_MAX
        // has a width that does not fit in an int, and the last case allows a single value.
        int min, max;
    } cases[] = {{0, 1}, {0, 3}, {-5, 5}, {10, 2}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}};
    Random::InitState(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        for (int i = 0; i < 200; ++i) {
            int r = Random::Range(c.min, c.max);
            if (c.max > c.min) {
                EXPECT_GE(r, c.min);
                EXPECT_LT(r, c.max);
            } else {
                EXPECT_GT(r, c.max);
                EXPECT_LE(r, c.min);
            }
        }
    }
    Random::State before = Random::state();
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_NE(Random::state(), before) << "an equal span still consumes one draw";
}

TEST(RandomTest, ForcedRawOutputsReachBothEndsOfTheFloatRanges) {
    // Raw 0 and 0xFF both give 0, and 0xFFFFFF00 gives 1 just as all ones do, so the low eight
    // bits make no difference at either end. Both ends of a float range can be reached, unlike an
    // integer range's max.
    struct Case {
        uint32_t raw;
        float value, inRange;
    } cases[] = {
        {0u, 0.0f, -3.7f}, {0xFFu, 0.0f, -3.7f}, {0xFFFFFFFFu, 1.0f, 100.0f}, {0xFFFFFF00u, 1.0f, 100.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        Random::SetState(StateYielding(c.raw));
        Random::State forced = Random::state();
        EXPECT_EQ(Random::NextUInt(), c.raw);
        // Each draw advances the state, so it is put back before the next kind of draw.
        Random::SetState(forced);
        EXPECT_EQ(Random::value(), c.value);
        Random::SetState(forced);
        EXPECT_EQ(Random::Range(-3.7f, 100.0f), c.inRange);
    }
    Random::SetState(StateYielding(0x80000000u));
    float mid = Random::value();
    EXPECT_GT(mid, 0.49f);
    EXPECT_LT(mid, 0.51f);
}

TEST(RandomTest, FloatDrawsStayInsideTheClosedRange) {
    struct Case {
        float min, max;
    } cases[] = {{0.7f, 0.7f}, {0.1f, 0.3f}, {-1e-7f, 1e-7f}, {3.0f, -2.5f}, {1e30f, 3e38f}};
    Random::InitState(12345);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << " .. " << c.max);
        // Bounds may come reversed, as in 3 to -2.5, so they are sorted for the check. With 0.7 to
        // 0.7 they coincide and every draw must be exactly 0.7.
        const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        for (int i = 0; i < 20000; ++i) {
            const float r = Random::Range(c.min, c.max);
            ASSERT_GE(r, lo);
            ASSERT_LE(r, hi);
        }
    }
}
