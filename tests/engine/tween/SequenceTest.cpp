/*
 * Plays tween sequences frame by frame and checks when members start, finish and call back. Time
 * moves only through Frames, and callbacks log their name with the current frame number, so a log
 * entry also proves timing. The first update after creation starts a sequence without advancing
 * it, so with equal steps frame n shows the time of n - 1 steps. Members belong to their sequence
 * and read their start value only when the timeline reaches them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class TweenSequenceTest : public ::testing::Test {
protected:
    void Frames(int n, float dt, float realDt = 0) {
        for (int i = 0; i < n; ++i) {
            // Counted before the update, so callbacks run by the first update report frame 1.
            ++frame;
            tweens.Update(dt, realDt);
        }
    }
    // The tween reads and writes the variable by reference, so the variable must live as long as
    // the tween can still be updated.
    Tween Linear(float& v, float end, float duration) {
        return tweens.To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Records "name@frame" when called.
    std::function<void()> Mark(const std::string& name) {
        return [this, name] { log.push_back(name + "@" + std::to_string(frame)); };
    }

    TweenManager tweens;
    int frame = 0;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(TweenSequenceTest, AppendedTweensRunInTurnAndReadTheirStartWhenReached) {
    float v = 0;
    // The second tween is created while v is 0 but must start from the 1 that the first leaves
    // behind. Its midpoint is therefore 2; a start read at creation would give 1.5.
    tweens.CreateSequence().Append(Linear(v, 1, 0.1f)).Append(Linear(v, 3, 0.1f));
    EXPECT_EQ(tweens.ActiveCount(), 1u) << "members belong to the sequence";
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        Frames(1, 0.05f);
        seen.push_back(v);
    }
    EXPECT_EQ(seen, (std::vector<float>{0, 0.5f, 1, 2, 3}));
}

TEST_F(TweenSequenceTest, TimelinePlacesJoinInsertIntervalAndCallbacks) {
    float a = 0, b = 0, c = 0;
    tweens.CreateSequence()
        .Append(Linear(a, 1, 0.2f).OnComplete(Mark("a")))
        .Join(Linear(b, 1, 0.1f).OnComplete(Mark("b")))  // with a, at 0
        .AppendInterval(0.1f)
        .AppendCallback(Mark("callback"))  // at 0.3
        .Insert(0.05f, Linear(c, 1, 0.05f).OnComplete(Mark("c")))
        .Join(Linear(c, 2, 0.1f)
                  .SetDelay(0.1f)
                  .OnComplete(Mark("c2")))  // with the insert: 0.05 + 0.1 delay + 0.1
        .OnComplete(Mark("sequence"));
    Frames(1, 0.05f);  // frame of the start
    Frames(8, 0.05f);
    // Frame n stands at (n - 1) x 0.05 s. So b and c end at 0.1 on frame 3, a at 0.2 on frame 5,
    // c2 at 0.25 on frame 6, and the callback at 0.3 on frame 7, where the sequence ends too.
    EXPECT_EQ(log, (std::vector<std::string>{"b@3", "c@3", "a@5", "c2@6", "callback@7", "sequence@7"}));
    EXPECT_EQ(c, 2);
}

TEST_F(TweenSequenceTest, SequenceDelayAndRealtimeDriveItsMembers) {
    float v = 0;
    tweens.CreateSequence().Append(Linear(v, 1, 1)).SetDelay(0.5f).SetRealtime();
    // The scaled step is zero throughout, so any progress comes from real time. The first frame
    // only starts the sequence, leaving 0.25 s of the 0.5 s delay used up.
    Frames(2, 0, 0.25f);
    EXPECT_EQ(v, 0) << "still in the sequence's delay";
    v = 0.5f;  // the member reads its start after the sequence's delay
    Frames(2, 0, 0.25f);
    // The third frame ends the delay and reads 0.5 as the start; the fourth covers a quarter of
    // the remaining 0.5.
    EXPECT_FLOAT_EQ(v, 0.5f + 0.5f * 0.25f);
}

TEST_F(TweenSequenceTest, KillCompleteRunsTheRestOfTheTimelineInOrder) {
    float v = 0;
    Sequence s =
        tweens.CreateSequence()
            .Append(Linear(v, 1, 1).OnComplete(Mark("first")))
            .AppendCallback(Mark("callback"))
            .Append(Linear(v, 3, 1).OnComplete([&] { log.push_back("second from " + std::to_string(v)); }))
            .OnComplete(Mark("sequence"));
    Frames(2, 0.25f);
    s.Kill(true);
    EXPECT_EQ(v, 3);
    // Everything runs inside the kill call, so the frame stays at 2. The second member's callback
    // already sees its end value 3.
    EXPECT_EQ(log, (std::vector<std::string>{"first@2", "callback@2", "second from 3.000000", "sequence@2"}));
    EXPECT_FALSE(s.IsActive());
    Frames(10, 0.25f);
    // Later updates must not fire any callback again.
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(TweenSequenceTest, MemberWithAGoneTargetIsDroppedAndTheSequenceGoesOn) {
    auto flashed = std::make_unique<Object>();
    float colour = 0, other = 0;
    tweens.CreateSequence()
        .Append(tweens.To<float>(
            *flashed, [&] { return colour; }, [&](float x) { colour = x; }, 1, 0.1f))
        .Join(Linear(other, 1, 0.2f))
        .OnComplete(Mark("sequence"));
    // Half of the 0.1 s tween has played when its target goes, so a member that kept running would
    // visibly change the colour.
    Frames(2, 0.05f);
    const float before = colour;
    flashed.reset();
    Frames(3, 0.05f);
    EXPECT_EQ(colour, before);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"sequence@5"}));
}

TEST_F(TweenSequenceTest, SequenceBoundToATargetIsKilledWithItAndByKill) {
    auto owner = std::make_unique<Object>();
    float v = 0;
    Sequence gone =
        tweens.CreateSequence().Append(Linear(v, 1, 1)).SetTarget(*owner).OnComplete(Mark("gone"));
    Object other;
    tweens.CreateSequence().AppendInterval(1).SetTarget(other).OnComplete(Mark("killed"));
    Frames(2, 0.1f);
    owner.reset();
    // Losing the target ends the sequence without its completion callback, so the log checked
    // below holds no entry for it.
    EXPECT_FALSE(gone.IsActive());
    // Killing by target returns how many were killed, and asking for completion runs the callback
    // at once, on frame 2.
    EXPECT_EQ(tweens.Kill(other, true), 1);
    Frames(20, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"killed@2"}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenSequenceTest, NestedSequencePlaysInsideTheOuterTimeline) {
    float v = 0;
    Sequence inner = tweens.CreateSequence().AppendInterval(0.1f).Append(Linear(v, 1, 0.1f));
    tweens.CreateSequence().Append(inner).AppendCallback(Mark("after inner")).Append(Linear(v, 0, 0.1f));
    // The inner sequence lasts 0.1 s of waiting plus 0.1 s of tween. After this starting frame,
    // two more reach its end, where the outer callback runs on frame 3.
    Frames(1, 0.1f);
    Frames(2, 0.1f);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"after inner@3"}));
    Frames(1, 0.1f);
    EXPECT_EQ(v, 0);
}

TEST_F(TweenSequenceTest, MembersAreRefusedOnceItStartedOrWhenTakenElsewhere) {
    testsupport::LogCapture capture;
    float v = 0, w = 0;
    Tween taken = Linear(w, 1, 0.1f);
    Sequence first = tweens.CreateSequence().Append(taken);
    // The tween already belongs to the first sequence, so this append is refused. The chain goes
    // on regardless, and the sequence holds just its 0.1 s interval.
    Sequence s = tweens.CreateSequence().Append(taken).AppendInterval(0.1f).OnComplete(Mark("sequence"));
    // A sequence cannot contain itself; this is the second of the three errors counted below.
    s.Append(s);
    Frames(2, 0.05f);
    s.Append(Linear(v, 1, 0.1f));  // too late: stays a tween of its own
    // The late tween starts on frame 3 and plays its 0.1 s over frames 4 and 5, so it reaches its
    // end without the sequence.
    Frames(3, 0.05f);
    EXPECT_EQ(capture.Errors(), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"sequence@3"})) << "the refused tweens are not in it";
    EXPECT_EQ(v, 1);
    EXPECT_EQ(w, 1);
    EXPECT_FALSE(first.IsActive());
}
