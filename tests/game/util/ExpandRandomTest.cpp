/*
 * Tests Expand's two random streams and the choices built on them: ranges, probabilities, weighted
 * picks and points on a circle. The last argument of a draw selects the stream, true for
 * staticRandomState and false for trueRandomState. Most edge cases need one exact draw, so they
 * overwrite the first stream's state with one whose next raw output is known. A draw moves that
 * state on, so it has to be forced again before the next exact draw.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ForcedDraw.h"
#include "game/util/Expand.h"

using engine::Random;
using splurge::Expand;
using splurge::utiltest::kDrawHighestFloat;
using splurge::utiltest::kDrawLowest;
using splurge::utiltest::StateYielding;

namespace {

class ExpandRandomTest : public ::testing::Test {
protected:
    // Both streams restart from a fixed seed, so no test depends on the draws of an earlier one.
    void SetUp() override {
        Expand::SetRandomSeed(1234);
        Expand::SetRandomSeed2TrueRandom(1234);
    }
    // The next draw of the first stream gets this raw output.
    static void ForceStatic(uint32_t raw) { Expand::staticRandomState = StateYielding(raw); }
};

}  // namespace

TEST_F(ExpandRandomTest, StreamsWithTheSameSeedRunIndependently) {
    // The engine's own generator supplies the reference values. If the two streams shared a state,
    // the draw with false would give `second` and not `first` again.
    Random::InitState(99);
    const int first = Random::Range(0, 1000000);
    const int second = Random::Range(0, 1000000);

    Expand::SetRandomSeed(99);
    Expand::SetRandomSeed2TrueRandom(99);
    EXPECT_EQ(Expand::GetRandom(0, 1000000, true), first);
    EXPECT_EQ(Expand::GetRandom(0, 1000000, false), first);
    EXPECT_EQ(Expand::GetRandom(0, 1000000, true), second) << "the first stream continues on its own";
}

TEST_F(ExpandRandomTest, GlobalGeneratorContinuesFromTheLastStreamDraw) {
    Random::InitState(5);
    Expand::GetRandom(0.0f, 1.0f, false);
    // A stream draw leaves the global generator at the state it saved for the stream. The direct
    // draw then moves only the global one, and the next stream draw starts from the saved state,
    // so both give the same number.
    EXPECT_EQ(Random::state(), Expand::trueRandomState);
    const int direct = Random::Range(0, 1000);
    EXPECT_EQ(Expand::GetRandom(0, 1000, false), direct) << "direct draws do not advance the stream";
}

TEST_F(ExpandRandomTest, IntAndFloatDrawBounds) {
    ForceStatic(kDrawLowest);
    EXPECT_EQ(Expand::GetRandom(3, 8, true), 3);
    // An int draw is min + raw % (max - min): with 3 and 8, raw 4 gives 3 + 4 = 7, and raw 5 wraps
    // to 3 + 0 = 3.
    ForceStatic(4);
    EXPECT_EQ(Expand::GetRandom(3, 8, true), 7);
    ForceStatic(5);
    EXPECT_EQ(Expand::GetRandom(3, 8, true), 3) << "max is never returned";
    ForceStatic(kDrawHighestFloat);
    EXPECT_EQ(Expand::GetRandom(-2.0f, 6.5f, true), 6.5f) << "both float ends included";
    EXPECT_EQ(Expand::GetRandom(9, 9, false), 9);
}

TEST_F(ExpandRandomTest, ProbabilityTests) {
    const Random::State before = Expand::staticRandomState;
    EXPECT_FALSE(Expand::GetProbability(-0.1f, true));
    EXPECT_EQ(Expand::staticRandomState, before) << "a negative chance draws nothing";

    // The draw must be strictly below the chance: a draw of 0 fails against 0 and passes against
    // 0.001.
    ForceStatic(kDrawLowest);
    EXPECT_FALSE(Expand::GetProbability(0, true));
    EXPECT_NE(Expand::staticRandomState, StateYielding(kDrawLowest)) << "a chance of 0 still draws";
    ForceStatic(kDrawLowest);
    EXPECT_TRUE(Expand::GetProbability(0.001f, true));

    ForceStatic(kDrawHighestFloat);
    EXPECT_FALSE(Expand::Probability(100, true)) << "a draw of exactly 100";
    // This raw output gives a draw a little under 100, so a chance of 100 succeeds here and fails
    // only on the top value itself.
    ForceStatic(0xFFFFFEFFu);
    EXPECT_TRUE(Expand::Probability(100, true));
}

TEST_F(ExpandRandomTest, WeightedChoiceByIntWeights) {
    struct Case {
        std::vector<int> weights;
        uint32_t raw;  // the draw is raw % (sum × 10000)
        int index;
    } cases[] = {
        {{0, 1}, 0, 0},         // a draw of 0 selects index 0 even with weight 0
        {{1, 1, 2}, 10000, 0},  // exactly used up by the first weight
        {{1, 1, 2}, 10001, 1}, {{1, 1, 2}, 39999, 2}, {{0, 0}, 123, 0},  // total 0: the draw is 0
        {{}, 55, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "raw " << c.raw << ", " << c.weights.size() << " weights");
        ForceStatic(c.raw);
        EXPECT_EQ(Expand::GetRandomByWeight(std::span<const int>(c.weights), true), c.index);
    }
}

TEST_F(ExpandRandomTest, WeightedChoiceByFloatWeights) {
    struct Case {
        std::vector<float> weights;
        uint32_t raw;
        int index;
    } cases[] = {
        {{0, 1}, kDrawLowest, 0},
        {{1, 1, 2}, kDrawHighestFloat, 2},
        {{1, 0}, kDrawHighestFloat, 0},
        {{}, 9, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "raw " << c.raw << ", " << c.weights.size() << " weights");
        ForceStatic(c.raw);
        EXPECT_EQ(Expand::GetRandomByWeight(std::span<const float>(c.weights), true), c.index);
    }
    const std::vector<std::string> names{"a", "b", "c"};
    const std::vector<float> weights{1, 1, 2};
    ForceStatic(kDrawHighestFloat);
    EXPECT_EQ(Expand::GetRandomByWeight(names, weights, true), "c");
    // Without weights the index is -1, and the picker answers with a default-constructed element.
    ForceStatic(kDrawLowest);
    EXPECT_EQ(Expand::GetRandomByWeight(names, std::vector<float>{}, true), "")
        << "no weight: nothing to pick";
}

TEST_F(ExpandRandomTest, ElementPickers) {
    const std::array<int, 3> values{10, 20, 30};
    // Three elements, so raw 5 % 3 = 2 selects the last.
    ForceStatic(5);
    EXPECT_EQ(Expand::GetRandom(values, true), 30);

    const std::vector<int> none;
    const Random::State before = Expand::staticRandomState;
    EXPECT_EQ(Expand::GetRandomArray(none, true), 0);
    EXPECT_EQ(Expand::staticRandomState, before) << "an empty array draws nothing";
    // Unlike GetRandomArray, this overload uses up a draw even when there is nothing to pick,
    // which shifts the later results of the stream.
    EXPECT_EQ(Expand::GetRandom(none, true), 0);
    EXPECT_NE(Expand::staticRandomState, before);
}

TEST_F(ExpandRandomTest, RandomOnCircleIsSinCosOfTheDrawnAngle) {
    const Random::State start = Expand::trueRandomState;
    const float angle = Expand::GetRandom(0.0f, 360.0f, false);
    // Rewinding the stream makes GetRandomOnCircle draw the same angle again. With x as the sine
    // and y as the cosine, 0 degrees points up and 90 degrees points right.
    Expand::trueRandomState = start;
    const engine::Vector2 v = Expand::GetRandomOnCircle(false);
    const float a = Expand::Angle2PiAngle(angle);
    EXPECT_NEAR(v.x, std::sin(a), 1e-5f);
    EXPECT_NEAR(v.y, std::cos(a), 1e-5f);
}
