/*
 * Checks that a touchpad reports how far its finger moved during the current frame, in canvas
 * units times the sensitivity, and zero when the finger rests. Input is queued at screen positions
 * and consumed by running a frame, after which the axes are read from the pad or by name through
 * TouchControls. The tests also cover which finger drives the pad, a button held at the same time,
 * and the mouse.
 */
#include <gtest/gtest.h>

#include "../ui/UITestScene.h"
#include "engine/touch/TouchButton.h"
#include "engine/touch/TouchControls.h"
#include "engine/touch/Touchpad.h"

using namespace engine;
using engine::test::UITestScene;

namespace {

class TouchpadTest : public UITestScene {
protected:
    Touchpad& Pad(Vector2 center, float sensitivity) {
        Touchpad& pad = ImageBox("Touchpad0", center, {600, 600}).gameObject().AddComponent<Touchpad>();
        pad.SetSensitivity(sensitivity);
        return pad;
    }
    void Touch(int finger, TouchPhase phase, Vector2 canvasPoint) {
        input.QueueTouch(finger, phase, Screen(canvasPoint));
        Frames();
    }
};

TEST_F(TouchpadTest, AxesAreThisFramesDragInCanvasUnitsTimesTheSensitivity) {
    struct Case {
        int screenHeight;  // the canvas scales with the height: 1080 units
        float sensitivity;
        Vector2 expected;  // for a drag of (30, -12) canvas units
    };
    for (Case c : {Case{1080, 1, {30, -12}}, Case{2160, 1, {30, -12}}, Case{1080, 0.01f, {0.3f, -0.12f}}}) {
        SCOPED_TRACE(c.screenHeight);
        engine.screen().SetSize(c.screenHeight * 16 / 9, c.screenHeight);
        // Pixels per canvas unit. At a height of 2160 this is 2, so the drag of (30, -12) units is
        // queued as (60, -24) pixels and must still read as (30, -12).
        const float pixels = c.screenHeight / 1080.0f;
        const Vector2 center{c.screenHeight * 8 / 9.0f, c.screenHeight / 2.0f};
        Touchpad& pad = ImageBox("Touchpad0", {}, {600, 600}).gameObject().AddComponent<Touchpad>();
        pad.SetSensitivity(c.sensitivity);

        input.QueueTouch(0, TouchPhase::Began, center);
        Frames();
        EXPECT_TRUE(TouchControls::GetButtonPressed("Touchpad0"));
        EXPECT_EQ(pad.axes(), Vector2{}) << "a press is no drag";
        input.QueueTouch(0, TouchPhase::Moved, center + Vector2{30, -12} * pixels);
        Frames();
        EXPECT_NEAR(TouchControls::GetAxes("Touchpad0").x, c.expected.x, 1e-4);
        EXPECT_NEAR(TouchControls::GetAxes("Touchpad0").y, c.expected.y, 1e-4);
        Frames();  // the finger rests
        EXPECT_EQ(pad.axes(), Vector2{});
        // The previous position was one step from the centre, so ending at two steps adds a
        // further move of (30, -12) units.
        input.QueueTouch(0, TouchPhase::Ended, center + Vector2{60, -24} * pixels);
        Frames();
        EXPECT_NEAR(pad.axes().x, c.expected.x, 1e-4) << "the last move counts in the frame the finger lifts";
        EXPECT_FALSE(pad.isPressed());
        Frames();
        EXPECT_EQ(pad.axes(), Vector2{});
        // The next case creates a pad with the same name and place, so this one must stop taking
        // touches and name lookups.
        pad.gameObject().SetActive(false);
    }
}

TEST_F(TouchpadTest, TheFirstFingerDrivesTheAxesEvenOffThePad) {
    Touchpad& pad = Pad({}, 1);
    Touch(0, TouchPhase::Began, {});
    Touch(1, TouchPhase::Began, {100, 0});
    // The pad reaches 300 units from its centre, so -400 is outside it. The second finger moves 10
    // units in the same frame, and that must not be added.
    input.QueueTouch(0, TouchPhase::Moved, Screen({-400, 0}));  // off the pad
    input.QueueTouch(1, TouchPhase::Moved, Screen({110, 0}));
    Frames();
    EXPECT_EQ(pad.axes(), (Vector2{-400, 0}));
    Touch(0, TouchPhase::Ended, {-400, 0});
    EXPECT_TRUE(pad.isPressed());
    // The second finger last stood at (110, 0), so the move counts as (20, 5). Measuring from its
    // press at (100, 0) would give (30, 5).
    Touch(1, TouchPhase::Moved, {130, 5});
    EXPECT_EQ(pad.axes(), (Vector2{20, 5})) << "the second finger took over";
}

TEST_F(TouchpadTest, APadAndAButtonHeldByTwoFingersAtOnce) {
    Touchpad& pad = Pad({-500, 0}, 1);
    TouchButton& fire = ImageBox("Fire", {500, 0}, {200, 200}).gameObject().AddComponent<TouchButton>();
    Touch(1, TouchPhase::Began, {500, 0});
    Touch(0, TouchPhase::Began, {-500, 0});
    // Only finger 0 moves, from -500 to -480, giving 20. Finger 1 rests on the button and must
    // neither feed the pad nor lose its hold.
    Touch(0, TouchPhase::Moved, {-480, 0});
    EXPECT_TRUE(fire.isPressed());
    EXPECT_EQ(pad.axes(), (Vector2{20, 0}));
    Touch(0, TouchPhase::Ended, {-480, 0});
    EXPECT_TRUE(fire.isPressed());
    Touch(1, TouchPhase::Ended, {500, 0});
    EXPECT_FALSE(fire.isPressed());
}

TEST_F(TouchpadTest, TheMouseDragsThePadToo) {
    Touchpad& pad = Pad({}, 0.5f);
    // Parks the mouse away from the press point, so that the press itself includes a jump that
    // could be mistaken for a drag.
    MoveMouse(Screen({300, 300}));
    MouseDown(Screen({}));  // the jump onto the pad is no drag
    EXPECT_EQ(pad.axes(), Vector2{});
    MoveMouse(Screen({40, 0}));
    // 40 units at a sensitivity of 0.5.
    EXPECT_EQ(pad.axes(), (Vector2{20, 0}));
    MouseUp(Screen({40, 0}));
    EXPECT_FALSE(TouchControls::GetButtonPressed("Touchpad0"));
    // A name that no control has yields zero axes.
    EXPECT_EQ(TouchControls::GetAxes("Nothing"), Vector2{});
}

}  // namespace
