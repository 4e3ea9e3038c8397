/*
 * Checks the tween manager alone, without an engine: tests start tweens on local variables and
 * call Update through the fixture with a game-time and a real-time step. A tween started between
 * updates lets the next update pass and advances from the one after, which is why tests run one
 * frame more than the duration needs. The getter supplies the start value, the setter receives
 * each new one, and the returned handle can set options or kill the tween.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/TweenManager.h"

using namespace engine;
using engine::testing::kFrameSeconds;

namespace {

class TweenManagerTest : public engine::testing::TweenFixture {};

}  // namespace

TEST_F(TweenManagerTest, FirstAdvanceIsInTheFrameAfterTheStart) {
    float a = 0, b = 0;
    FloatTo(a, 1, 0.1f).OnComplete([&] { FloatTo(b, 1, 1); });
    Frames(1);
    EXPECT_EQ(a, 0) << "not advanced in the frame it was started";
    Frames(1);
    EXPECT_GT(a, 0);
    // Five more make six advances, 6/60 s, which is the whole 0.1 s. The update that runs the
    // callback counts as b's starting frame.
    Frames(5);  // completes and starts b from its callback
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0) << "started from a callback: waits for the next frame";
    Frames(1);
    EXPECT_GT(b, 0);
}

struct CompletionCase {
    float duration;
    float delay;
    float dt;
    int frames;  // advances until completion, after the frame of the start
};

// Combines the shared manager with the parameters, so each case below runs as a test of its own
// with a new manager.
class TweenCompletion : public TweenManagerTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(TweenCompletion, CompletesInTheFirstFrameReachingDelayPlusDuration) {
    const CompletionCase& c = GetParam();
    float v = 0.3f;
    int completions = 0;
    FloatTo(v, 0.7f, c.duration).SetDelay(c.delay).OnComplete([&] { ++completions; });
    Frames(c.frames, c.dt);  // the frame of the start, then one advance short of the end
    EXPECT_EQ(completions, 0);
    EXPECT_NE(v, 0.7f);
    Frames(1, c.dt);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(v, 0.7f) << "exactly the end value";
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    Frames(3, c.dt);
    EXPECT_EQ(completions, 1);
}

// Some cases sit on a boundary: 0.2 s is twelve frames of 1/60 s, whose float sum may be a hair
// off. Steps of 0.02 s pass a delay of 0.05 s in the third advance, at 0.06 s. With neither
// duration nor delay, the first advance completes.
INSTANTIATE_TEST_SUITE_P(Tween, TweenCompletion,
                         ::testing::Values(CompletionCase{0.2f, 0, kFrameSeconds, 12},
                                           CompletionCase{0.2f, 0.1f, kFrameSeconds, 18},
                                           CompletionCase{0.5f, 0, 0.1f, 5},
                                           CompletionCase{1, 0, 1 / 3.0f, 3},
                                           CompletionCase{0, 0, kFrameSeconds, 1},
                                           CompletionCase{0, 0.05f, 0.02f, 3}));

TEST_F(TweenManagerTest, ProgressFollowsTheEasingFromTheStartValue) {
    float linear = 2, quad = 2;
    FloatTo(linear, 6, 1).SetEase(Ease::Linear);
    FloatTo(quad, 6, 1);  // out-quad by default
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(linear, 3);
    // A quarter of the time is 1 - 0.75 * 0.75 = 0.4375 of the way with out-quad.
    EXPECT_FLOAT_EQ(quad, 2 + 4 * 0.4375f);
}

TEST_F(TweenManagerTest, StartValueIsReadWhenTheDelayEnds) {
    float v = 0;
    int updates = 0;
    FloatTo(v, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnUpdate([&] { ++updates; });
    Frames(2, 0.25f);
    EXPECT_EQ(updates, 0) << "nothing happens during the delay";
    v = 4;  // moved by someone else meanwhile
    // This advance reaches 0.5 s, so the delay ends with no time left over: the start is read as
    // 4, and 4 is the first value written. The next advance covers a quarter of the 6 from there
    // to 10, which is 1.5.
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(v, 4);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(v, 5.5f);
    EXPECT_EQ(updates, 2);
}

TEST_F(TweenManagerTest, RealtimeTweensUseTheUnscaledTime) {
    float game = 0, real = 0;
    FloatTo(game, 1, 1).SetEase(Ease::Linear);
    FloatTo(real, 1, 1).SetEase(Ease::Linear).SetRealtime();
    Frames(1);
    Frames(2, 0, 0.1f);  // time scale 0
    EXPECT_EQ(game, 0);
    EXPECT_FLOAT_EQ(real, 0.2f);
    Frames(1, 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(game, 0.5f);
    EXPECT_FLOAT_EQ(real, 0.3f);
}

TEST_F(TweenManagerTest, CompletionWritesTheEndThenCallsOnUpdateThenOnComplete) {
    std::vector<std::string> log;
    // The single advance covers the whole duration, so the setter is called once, with the end;
    // the start value is never written.
    tweens
        .To<float>([] { return 0.0f; }, [&](float v) { log.push_back("set " + std::to_string(v)); }, 2, 0.1f)
        .OnUpdate([&] { log.push_back("update"); })
        .OnComplete([&] { log.push_back("complete"); });
    Frames(1);
    Frames(1, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"set 2.000000", "update", "complete"}));
}

TEST_F(TweenManagerTest, KillStopsSilentlyAndKillCompleteJumpsToTheEnd) {
    float a = 0, b = 0;
    int completeA = 0, completeB = 0;
    Tween ta = FloatTo(a, 5, 1).OnComplete([&] { ++completeA; });
    Tween tb = FloatTo(b, 7, 1).SetDelay(0.5f).OnComplete([&] { ++completeB; });
    Frames(2);
    const float killedAt = a;
    ta.Kill();
    // Long enough for tb too: its delay and duration take 1.5 s, or 90 advances, and 101 have
    // passed by then.
    Frames(100);
    EXPECT_EQ(a, killedAt);
    EXPECT_EQ(completeA, 0);
    EXPECT_FALSE(ta.IsActive());

    EXPECT_EQ(b, 7);
    EXPECT_FALSE(tb.IsActive());

    Tween tc = FloatTo(b, 9, 1).SetDelay(1).OnComplete([&] { ++completeB; });
    tc.Kill(true);  // still in its delay and not yet advanced
    EXPECT_EQ(b, 9);
    EXPECT_EQ(completeB, 2) << "tb completed on its own, tc at once";
    tc.Kill(true);
    EXPECT_EQ(completeB, 2);

    Tween empty;  // an empty handle does nothing
    empty.SetDelay(1).OnComplete([] {}).Kill(true);
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenManagerTest, KillByTargetCountsTheKilledAndMayComplete) {
    Object first, second;
    float v[4] = {};
    int completions = 0;
    tweens.To<float>(
        first, [&] { return v[0]; }, [&](float x) { v[0] = x; }, 1, 1);
    tweens.To<float>(
        first, [&] { return v[1]; }, [&](float x) { v[1] = x; }, 1, 1);
    tweens
        .To<float>(
            second, [&] { return v[2]; }, [&](float x) { v[2] = x; }, 3, 1)
        .OnComplete([&] { ++completions; });
    // Has no target, so the kills by target pass it over and KillAll finds it.
    FloatTo(v[3], 1, 1);
    EXPECT_EQ(tweens.ActiveCount(), 4u);

    EXPECT_EQ(tweens.Kill(first), 2);
    EXPECT_EQ(tweens.Kill(first), 0);
    EXPECT_EQ(tweens.ActiveCount(), 2u);
    EXPECT_EQ(tweens.Kill(second, true), 1);
    EXPECT_EQ(v[2], 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.KillAll(), 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    Frames(100);
    EXPECT_EQ(v[0] + v[1] + v[3], 0);
}

TEST_F(TweenManagerTest, DestroyedTargetKillsTheTweenSilently) {
    auto target = std::make_unique<Object>();
    float v = 0;
    int completions = 0;
    Tween t = tweens
                  .To<float>(
                      *target, [&] { return v; }, [&](float x) { v = x; }, 1, 0.5f)
                  .OnComplete([&] { ++completions; });
    Frames(3);
    const float before = v;
    EXPECT_GT(before, 0);
    target.reset();
    // Checked without another update in between: the end of the target itself kills the tween, not
    // a later look at it.
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_FALSE(t.IsActive());
    Frames(60);
    EXPECT_EQ(v, before);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenManagerTest, CallbacksMayKillTheRunningTweenAndOthers) {
    float later = 0, started = 0;
    int selfSets = 0;
    // Declared before the tween is made, because the callback captures this variable and kills
    // through it once it has been assigned.
    Tween killsItself;
    killsItself = tweens.To<float>([] { return 0.0f; }, [&](float) { ++selfSets; }, 1, 1)
                      .OnUpdate([&] { killsItself.Kill(); })
                      .OnComplete([] { FAIL() << "killed tweens do not complete"; });
    Tween victim;
    // Made before the victim and without duration, so it completes at its first advance and kills
    // the victim before that tween's turn in the same update. Both write the same variable, so one
    // step of the victim towards 5 would show in it.
    FloatTo(later, 0, 0).OnComplete([&] {
        victim.Kill();
        FloatTo(started, 1, 1);
    });
    victim = FloatTo(later, 5, 1).OnComplete([] { FAIL(); });
    Frames(1);
    Frames(1);
    EXPECT_EQ(selfSets, 1);
    EXPECT_EQ(later, 0) << "killed before its turn in the same frame";
    EXPECT_EQ(started, 0);
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    Frames(1);
    EXPECT_GT(started, 0);
    EXPECT_EQ(selfSets, 1);
}

TEST_F(TweenManagerTest, EveryValueTypeInterpolates) {
    Vector2 v2{0, 0};
    Vector3 v3{1, 1, 1};
    Color c = Color::black();
    Quaternion q = Quaternion::identity();
    tweens.To<Vector2>([&] { return v2; }, [&](Vector2 x) { v2 = x; }, {2, -4}, 1).SetEase(Ease::Linear);
    tweens.To<Vector3>([&] { return v3; }, [&](Vector3 x) { v3 = x; }, {3, 1, -1}, 1).SetEase(Ease::Linear);
    tweens.To<Color>([&] { return c; }, [&](Color x) { c = x; }, {1, 0.5f, 0, 0}, 1).SetEase(Ease::Linear);
    // 270 degrees about y is -90 the short way round.
    tweens
        .To<Quaternion>([&] { return q; }, [&](Quaternion x) { q = x; },
                        Quaternion::AngleAxis(270, Vector3::up()), 1)
        .SetEase(Ease::Linear);
    Frames(1);
    // Half of each way in one step; black has alpha 1, so the color's alpha is at 0.5 on its way
    // to 0.
    Frames(1, 0.5f);
    EXPECT_EQ(v2, (Vector2{1, -2}));
    EXPECT_EQ(v3, (Vector3{2, 1, 0}));
    EXPECT_EQ(c, (Color{0.5f, 0.25f, 0, 0.5f}));
    EXPECT_LT(Quaternion::Angle(q, Quaternion::AngleAxis(-45, Vector3::up())), 0.01f);
}
