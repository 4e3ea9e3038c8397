/*
 * Drives an engine by hand through RunFrame and checks its game clock, its real clock and the
 * waits that hang on them. Each test builds its own Engine, passes frame lengths in seconds, and
 * reads the outcome from time(), a counting component or a vector filled by callbacks. Nothing
 * sleeps, so the number of frames alone decides how much time has passed: 60 frames of 1/60 s are
 * one second.
 */
#include <gtest/gtest.h>

#include "engine/core/Continuations.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {
struct FixedCounter : ComponentT<FixedCounter> {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};
}  // namespace

TEST(Time, ClocksFollowAndIgnoreTheTimeScale) {
    Engine e;
    auto& counter = e.scene().CreateGameObject("c").AddComponent<FixedCounter>();
    for (int i = 0; i < 60; ++i) e.RunFrame(1.0 / 60);
    EXPECT_NEAR(e.time().time(), 1.0, 1e-5);
    EXPECT_NEAR(e.time().realtimeSinceStartup(), 1.0, 1e-9);
    // 50 steps in 1 s is one per 0.02 s, so fixed steps keep their own rate and not the 60 per
    // second of the frames.
    EXPECT_EQ(counter.steps, 50);

    e.time().SetTimeScale(0);
    for (int i = 0; i < 60; ++i) e.RunFrame(1.0 / 60);
    EXPECT_NEAR(e.time().time(), 1.0, 1e-5) << "game time stands still";
    EXPECT_EQ(e.time().deltaTime(), 0.0f);
    EXPECT_NEAR(e.time().realtimeSinceStartup(), 2.0, 1e-9);
    EXPECT_NEAR(e.time().unscaledDeltaTime(), 1.0 / 60, 1e-7);
    EXPECT_EQ(counter.steps, 50) << "no fixed steps while paused";
}

TEST(Time, LongFramesAreClampedAndFirstFrameIsOneStep) {
    Engine e;
    // A first frame of 1 s moves game time by one fixed step only, and the 2 s frame after it by
    // the maximum delta. Real time is not clamped and adds up to 3 s.
    e.RunFrame(1.0);
    EXPECT_NEAR(e.time().deltaTime(), Time::kFixedDeltaTime, 1e-7);
    e.RunFrame(2.0);
    EXPECT_NEAR(e.time().deltaTime(), Time::kMaximumDeltaTime, 1e-7);
    EXPECT_NEAR(e.time().realtimeSinceStartup(), 3.0, 1e-9);
    e.time().SetTimeScale(0.5f);
    e.RunFrame(0.1);
    EXPECT_NEAR(e.time().deltaTime(), 0.05, 1e-7);
}

TEST(Continuations, GameTimeWaitsStandStillWhileRealTimeRuns) {
    Engine e;
    GameObject& host = e.scene().CreateGameObject("host");
    std::vector<std::string> ran;
    e.continuations().Start(host, WaitForSeconds{0.5f, false}, [&] { ran.push_back("game"); });
    e.continuations().Start(host, WaitForSeconds{0.5f, true}, [&] { ran.push_back("real"); });
    e.time().SetTimeScale(0);
    // 40 frames are about 0.67 s of real time, enough for the real 0.5 s wait, while the game wait
    // has gained nothing.
    for (int i = 0; i < 40; ++i) e.RunFrame(1.0 / 60);
    EXPECT_EQ(ran, (std::vector<std::string>{"real"}));
    e.time().SetTimeScale(1);
    for (int i = 0; i < 29; ++i) e.RunFrame(1.0 / 60);
    EXPECT_EQ(ran.size(), 1u) << "29 frames are not yet 0.5 s";
    e.RunFrame(1.0 / 60);
    EXPECT_EQ(ran, (std::vector<std::string>{"real", "game"}));
}

TEST(Continuations, StopWithTheirHostAndNeverRunInTheStartingFrame) {
    Engine e;
    GameObject& host = e.scene().CreateGameObject("host");
    GameObject& other = e.scene().CreateGameObject("other");
    int hostRuns = 0, otherRuns = 0;
    e.continuations().Start(host, WaitForSeconds{0, false}, [&] { ++hostRuns; });
    e.continuations().Start(other, WaitForSeconds{0.1f, false}, [&] { ++otherRuns; });
    e.continuations().Start(other, WaitForSeconds{0.1f, true}, [&] { ++otherRuns; });
    // The host goes before its 0.1 s waits are due. The 21 frames that follow cover 0.35 s, so
    // either wait would have run if it had outlived its host.
    e.scene().Destroy(other);
    e.RunFrame(1.0 / 60);
    EXPECT_EQ(hostRuns, 1);
    for (int i = 0; i < 20; ++i) e.RunFrame(1.0 / 60);
    EXPECT_EQ(otherRuns, 0);
    EXPECT_EQ(e.continuations().Count(), 0u);
}

namespace {
// The vector belongs to the caller and must live as long as the coroutine can still resume.
Coroutine Sequence(std::vector<double>* at) {
    at->push_back(Time::Current().realtimeSinceStartup());
    co_yield WaitForSeconds{0.2f, true};
    at->push_back(Time::Current().realtimeSinceStartup());
    co_yield WaitForSeconds{0.5f, true};
    at->push_back(Time::Current().realtimeSinceStartup());
}
}  // namespace

TEST(Continuations, CoroutinesResumeAfterEachWait) {
    Engine e;
    GameObject& host = e.scene().CreateGameObject("host");
    std::vector<double> at;
    e.RunFrame(1.0 / 60);
    e.continuations().Start(host, Sequence(&at));
    ASSERT_EQ(at.size(), 1u) << "runs up to its first wait at once";
    for (int i = 0; i < 60; ++i) e.RunFrame(1.0 / 60);
    ASSERT_EQ(at.size(), 3u);
    // A wait can only end on a frame, so the measured gap may be off by up to one frame length.
    EXPECT_NEAR(at[1] - at[0], 0.2, 1.0 / 60 + 1e-9);
    EXPECT_NEAR(at[2] - at[1], 0.5, 1.0 / 60 + 1e-9);
}
