/*
 * Queues pointer, touch and acceleration events and checks what the input reports after each
 * Update(). Queued events wait until Update() takes them, and it takes only as many as one frame
 * can show, leaving the rest for later frames. Positions are given in window pixels from the top
 * left and come back with y counted from the bottom.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Mouse.h"

using namespace engine;

namespace {

// Runs frames of the input alone, recording what each frame saw of button 0 and finger 0.
struct Frames {
    Input input;
    std::vector<std::string> seen;
    // One entry is added per Update(), so seen[i] is the i-th frame. An empty entry means the
    // button had no change and finger 0 was not present.
    void Run(int n = 1) {
        for (int i = 0; i < n; ++i) {
            input.Update();
            std::string frame;
            if (input.GetMouseButtonDown(0)) frame += "down ";
            if (input.GetMouseButtonUp(0)) frame += "up ";
            // FindTouch gives null when the finger is absent. Phases other than Began and Ended
            // count as held.
            if (const Touch* t = input.FindTouch(0))
                frame += t->phase == TouchPhase::Began   ? "began "
                         : t->phase == TouchPhase::Ended ? "ended "
                                                         : "held ";
            seen.push_back(frame);
        }
    }
};

TEST(InputTest, QuickClicksBetweenTwoFramesAreOnePressAFrameEach) {
    Frames f;
    for (int i = 0; i < 2; ++i) {
        f.input.QueuePointerButton(0, true);
        f.input.QueuePointerButton(0, false);
    }
    f.Run(5);
    // Four queued changes need four frames, as a press and its release never share one. The fifth
    // frame finds the queue empty.
    EXPECT_EQ(f.seen, (std::vector<std::string>{"down ", "up ", "down ", "up ", ""}));
}

TEST(InputTest, APressLandsWhereItWasMadeAndTheMovesAfterItComeNextFrame) {
    Input input;
    // The last argument is the window height, used to turn y over: 1000 - 100 = 900.
    QueueMouseButton(input, 0, true, {100, 100}, 1000);
    QueueMouseMove(input, {150, 100}, 1000);
    QueueMouseMove(input, {200, 100}, 1000);
    QueueMouseButton(input, 0, false, {200, 100}, 1000);
    input.Update();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    // The moves were queued before this Update() too, but applying them at once would report the
    // press at x = 200, away from where it was made.
    EXPECT_EQ(input.mousePosition(), Vector2(100, 900));
    input.Update();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.mousePosition(), Vector2(200, 900));
}

// Both taps use the same finger number, so the second Began has to wait until the first Ended has
// had its own frame.
TEST(InputTest, AFingerLiftedAndPutDownAgainBetweenTwoFramesTapsTwice) {
    Frames f;
    for (int i = 0; i < 2; ++i) {
        f.input.QueueTouch(0, TouchPhase::Began, {10, 10});
        f.input.QueueTouch(0, TouchPhase::Ended, {10, 10});
    }
    f.Run(5);
    EXPECT_EQ(f.seen, (std::vector<std::string>{"began ", "ended ", "began ", "ended ", ""}));
}

TEST(InputTest, TheQueuedAccelerationIsWhatTheNextFrameReads) {
    Input input;
    EXPECT_EQ(input.queuedAcceleration(), Vector3(0, -1, 0));
    input.QueueAcceleration({3, 3, 3});
    // Queueing changes queuedAcceleration() at once, but acceleration() keeps its old value until
    // Update().
    EXPECT_EQ(input.acceleration(), Vector3(0, -1, 0));
    EXPECT_EQ(input.queuedAcceleration(), Vector3(3, 3, 3));
    input.Update();
    EXPECT_EQ(input.acceleration(), Vector3(3, 3, 3));
    input.QueueAcceleration({0, -1, 0});
    EXPECT_EQ(input.queuedAcceleration(), Vector3(0, -1, 0)) << "a shake's end that waits for its frame";
}

TEST(InputTest, TheMouseReportsWindowPixelsFromTheTopLeft) {
    Input input;
    QueueMouseButton(input, 0, true, {100, 20}, 720);
    input.Update();
    EXPECT_EQ(input.mousePosition(), Vector2(100, 700));
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    // WindowPixels undoes the flip: 720 - 700 = 20.
    EXPECT_EQ(WindowPixels(input.mousePosition(), 720), Vector2(100, 20));
    // Without the interface passing the press on, the mouse touches nothing in the scene.
    EXPECT_TRUE(input.sceneTouches().empty());
    // Called after Update(), in the frame of the press; the touch it adds can be read at once and
    // uses the flipped position.
    input.PassMousePressToScene();
    ASSERT_EQ(input.sceneTouches().size(), 1u);
    EXPECT_EQ(input.sceneTouches()[0].position, Vector2(100, 700));
}

}  // namespace
