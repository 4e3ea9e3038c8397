/*
 * Checks that nothing of an ended tween or sequence lingers in the manager: no option, callback,
 * target, member or working handle. Tests run a first tween or sequence to its end, then start
 * another on the same manager and look for effects that only the first could cause. One test
 * counts the references held by the captures instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "support/LogCapture.h"

using namespace engine;
using engine::testing::kFrameSeconds;

// The manager reuses the nodes of finished tweens and sequences: a reused node starts as a new one,
// and handles of its earlier use no longer reach it.
namespace {

class TweenReuseTest : public engine::testing::TweenFixture {};

}  // namespace

TEST_F(TweenReuseTest, AReusedTweenStartsAsNewAndOldHandlesMissIt) {
    auto target = std::make_unique<Object>();
    float a = 0, b = 0;
    int updates = 0, completions = 0;
    Tween old = tweens
                    .To<float>(
                        *target, [&] { return a; }, [&](float x) { a = x; }, 1, 0.05f)
                    .SetDelay(0.1f)
                    .SetRealtime()
                    .SetEase(Ease::Linear)
                    .OnUpdate([&] { ++updates; })
                    .OnComplete([&] { ++completions; });
    // Delay and duration take 0.15 s, nine advances, so twelve frames are enough.
    Frames(12);
    ASSERT_EQ(completions, 1);
    ASSERT_EQ(tweens.ActiveCount(), 0u);
    const int updatesOfTheOldTween = updates;

    Tween fresh = FloatTo(b, 2, 0.5f);  // takes the finished tween's node
    old.Kill(true);
    // If this reached the reused node, the new tween would wait 5 s and add 10 to the count at its
    // end.
    old.SetDelay(5).OnComplete([&] { completions += 10; });
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive()) << "an old handle kills nothing";
    target.reset();
    EXPECT_TRUE(fresh.IsActive()) << "the old tween's target is not the new one's";

    Frames(1);
    // The old tween was realtime; were that kept, b would move by this real step of 0.25 s.
    Frames(1, 0, 0.25f);  // time scale 0: a game-time tween without delay stands still
    EXPECT_EQ(b, 0);
    Frames(1, 0.25f, 0);
    // Half the duration gives 1.5; the old linear easing would give 1.
    EXPECT_FLOAT_EQ(b, 2 * (1 - 0.5f * 0.5f)) << "out-quad, from 0, as a new tween";
    Frames(1, 0.25f, 0);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(updates, updatesOfTheOldTween) << "the old callbacks went with the old use";
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenReuseTest, AnOldHandleCannotPutTheReusedNodeInASequence) {
    testsupport::LogCapture logs;
    float a = 0, b = 0;
    Tween old = FloatTo(a, 1, 0);
    Frames(2);
    Tween fresh = FloatTo(b, 1, 0.5f);
    // The refused handle leaves an empty sequence, which is counted below together with the new
    // tween.
    Sequence s = tweens.CreateSequence().Append(old);
    EXPECT_TRUE(logs.Contains(LogType::Error, "only a new tween"));
    EXPECT_EQ(tweens.ActiveCount(), 2u) << "the new tween stays on its own";
    s.Kill();
    Frames(40);
    EXPECT_EQ(b, 1);
}

TEST_F(TweenReuseTest, CallbacksAndAccessorsAreReleasedOnceTheTweenEnds) {
    auto token = std::make_shared<int>(0);
    float done = 0, killed = 0;
    tweens.To<float>([token, &done] { return done; }, [token, &done](float x) { done = x; }, 1, 0.05f)
        .OnUpdate([token] {})
        .OnComplete([token] {});
    Tween k = tweens.To<float>([token, &killed] { return killed; }, [token, &killed](float x) { killed = x; },
                               1, 10);
    // One for the local token and six for the captures: four callables of the first tween and two
    // of the second.
    EXPECT_EQ(token.use_count(), 1 + 6);
    Frames(1);
    k.Kill();
    Frames(4);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(token.use_count(), 1) << "nothing of either tween is kept while it waits for reuse";
}

TEST_F(TweenReuseTest, AReusedSequenceHoldsOnlyItsNewMembers) {
    float a = 0, b = 0;
    std::vector<std::string> calls;
    Tween member = FloatTo(a, 1, 0.5f);
    tweens.CreateSequence().Append(member).AppendCallback([&] { calls.push_back("first"); });
    Frames(40);
    ASSERT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(member.IsActive());

    // The handle of the sequence is not kept; the manager runs it all the same.
    tweens.CreateSequence().Append(FloatTo(b, 1, 0.1f)).OnComplete([&] { calls.push_back("second"); });
    Frames(1);
    // Six advances are 0.1 s. With the first sequence's member still in it, this one would need
    // 0.5 s.
    Frames(6);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}))
        << "completes at its own end, 0.1 s, without the first sequence's members";
    EXPECT_EQ(a, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}
