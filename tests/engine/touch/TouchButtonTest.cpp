/*
 * Drives touch buttons with simulated mouse and finger input and checks the order of what they
 * report. Static hooks shared by all buttons and each button's own listeners append to one log,
 * which the tests take and compare. A first press runs the pressing hook, changes the look, runs
 * the pressed hook and then the button's down listeners; the final release restores the look, runs
 * the released hook and then the up listeners.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ui/UITestScene.h"
#include "engine/assets/Texture2D.h"
#include "engine/touch/TouchButton.h"
#include "engine/touch/TouchControls.h"

using namespace engine;
using engine::test::UITestScene;

namespace {

class TouchButtonTest : public UITestScene {
protected:
    void SetUp() override {
        TouchButton::SetHooks(
            {[this](TouchButton& b) { log.push_back("pressing " + b.gameObject().name()); },
             [this](TouchButton& b) { log.push_back("pressed " + b.gameObject().name()); },
             [this](TouchButton& b) { log.push_back("released " + b.gameObject().name()); }});
    }
    // Buttons still held let go while the log they write to is alive.
    void TearDown() override {
        canvasObject.SetActive(false);
        // The hooks are static and capture this fixture, so they must not outlive it. They are
        // cleared only after the switch-off above, because the releases it causes still call them.
        TouchButton::SetHooks({});
    }

    // The box is 200 units wide around its centre, so points up to 100 units away along an axis
    // are on the button. The name serves the log entries and the lookup by name.
    TouchButton& KitButton(const std::string& name, Vector2 center, bool swipeOut = false) {
        TouchButton& b = ImageBox(name, center, {200, 200}).gameObject().AddComponent<TouchButton>();
        TouchButtonDef def;
        def.swipeOut = swipeOut;
        b.SetDef(def);
        b.onDown().AddListener([this, name] { log.push_back("down " + name); });
        b.onUp().AddListener([this, name] { log.push_back("up " + name); });
        return b;
    }
    // Queued input takes effect only when a frame runs, so each call is one event followed by
    // processing.
    void Touch(int finger, TouchPhase phase, Vector2 canvasPoint) {
        input.QueueTouch(finger, phase, Screen(canvasPoint));
        Frames();
    }
    // Empties the log while returning it, so each call shows only what happened since the previous
    // one.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

TEST_F(TouchButtonTest, PressRunsTheHooksAroundThePressedLookAndReleaseAfterTheNormalLook) {
    TouchButton& b = KitButton("Fire", {});
    // The two textures are told apart by identity; their pixels play no part in the checks.
    auto normal = std::make_shared<Texture2D>(1, 1, std::vector<uint8_t>(4, 255));
    auto pressed = std::make_shared<Texture2D>(1, 1, std::vector<uint8_t>(4, 0));
    TouchButtonDef def = b.def();
    def.normalSprite = normal;
    def.pressedSprite = pressed;
    def.normalColor = Color::white();
    def.pressedColor = Color::red();
    b.SetDef(def);
    Image& image = *b.targetImage();
    EXPECT_EQ(image.picture(), normal);

    // Replaces the fixture's hooks with ones that record which picture is showing at the moment
    // they run; a wrong picture logs a question mark. They refer to locals of this test, so the
    // button has to be released before the test returns, as the mouse-up below does.
    TouchButton::SetHooks(
        {[&](TouchButton&) { log.push_back(image.picture() == normal ? "pressing normal" : "?"); },
         [&](TouchButton&) { log.push_back(image.picture() == pressed ? "pressed look" : "?"); },
         [&](TouchButton&) { log.push_back(image.picture() == normal ? "released normal" : "?"); }});
    MouseDown(Screen({}));
    EXPECT_TRUE(b.isPressed());
    EXPECT_TRUE(TouchControls::GetButtonPressed("Fire"));
    EXPECT_EQ(image.color(), Color::red());
    MouseUp(Screen({}));
    EXPECT_FALSE(b.isPressed());
    EXPECT_EQ(image.color(), Color::white());
    EXPECT_EQ(Take(), (std::vector<std::string>{"pressing normal", "pressed look", "down Fire",
                                                "released normal", "up Fire"}));
}

TEST_F(TouchButtonTest, SwipeOutLetsGoWhenThePointerSlidesOffAndOtherwiseHoldsUntilLifted) {
    struct Case {
        bool swipeOut;
        // Expected pressed state once the finger has slid off, and still after it has come back.
        bool heldOffTheButton;
    };
    for (Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.swipeOut ? "swipe-out" : "plain");
        TouchButton& b = KitButton(c.swipeOut ? "Out" : "Plain", {}, c.swipeOut);
        Touch(0, TouchPhase::Began, {});
        Touch(0, TouchPhase::Moved, {50, 0});  // still on it
        EXPECT_TRUE(b.isPressed());
        // 400 units is well past the button's 100-unit half width.
        Touch(0, TouchPhase::Moved, {400, 0});
        EXPECT_EQ(b.isPressed(), c.heldOffTheButton);
        Touch(0, TouchPhase::Moved, {0, 0});  // back on: no new press
        EXPECT_EQ(b.isPressed(), c.heldOffTheButton);
        Touch(0, TouchPhase::Ended, {0, 0});
        EXPECT_FALSE(b.isPressed());
        const std::string n = b.gameObject().name();
        // Both cases log one press and one release. Only the moment of the release differs, which
        // the checks above cover.
        EXPECT_EQ(Take(), (std::vector<std::string>{"pressing " + n, "pressed " + n, "down " + n,
                                                    "released " + n, "up " + n}));
        // Both cases put their button at the same place, so this one is switched off to keep it
        // from taking the next one's touches.
        b.gameObject().SetActive(false);
    }
}

TEST_F(TouchButtonTest, TwoFingersHoldTheButtonUntilTheLastLifts) {
    TouchButton& b = KitButton("Fire", {});
    Touch(0, TouchPhase::Began, {-50, 0});
    Touch(1, TouchPhase::Began, {50, 0});
    EXPECT_EQ(Take(), (std::vector<std::string>{"pressing Fire", "pressed Fire", "down Fire", "pressing Fire",
                                                "pressed Fire"}))
        << "every press is felt; onDown only for the first";
    // The most recent press supplies the pointer, not the first finger.
    EXPECT_EQ(b.lastPointer()->pointerId, 1);
    Touch(0, TouchPhase::Ended, {-50, 0});
    EXPECT_TRUE(b.isPressed());
    Touch(1, TouchPhase::Ended, {50, 0});
    EXPECT_FALSE(b.isPressed());
    EXPECT_EQ(Take(), (std::vector<std::string>{"released Fire", "up Fire"}));
    EXPECT_EQ(b.lastPointer(), nullptr) << "the finger has lifted: the UI tracks it no longer";
}

TEST_F(TouchButtonTest, KeepsThePointerDataOnlyWhenSetTo) {
    TouchButton& b = KitButton("Fire", {});
    // The whole def is replaced on each set, so the change starts from the current one.
    TouchButtonDef def = b.def();
    def.keepPointerData = false;
    b.SetDef(def);
    Touch(3, TouchPhase::Began, {});
    EXPECT_TRUE(b.isPressed());
    EXPECT_EQ(b.lastPointer(), nullptr);
    def.keepPointerData = true;
    b.SetDef(def);
    // Finger 3 lifts before finger 4 lands, so the changed setting is tried on a fresh press and
    // not on one already held.
    Touch(3, TouchPhase::Ended, {});
    Touch(4, TouchPhase::Began, {});
    ASSERT_NE(b.lastPointer(), nullptr);
    EXPECT_EQ(b.lastPointer()->pointerId, 4);
    EXPECT_EQ(b.lastPointer(), ui.FindPointer(4)) << "the UI's own state, so it can be changed";
}

TEST_F(TouchButtonTest, SwitchingOffLetsGoAndACopyStartsLetGo) {
    TouchButton& b = KitButton("Fire", {});
    MouseDown(Screen({}));
    // Copied while the original is held down, since that is when a pressed state could leak into
    // the copy.
    GameObject& copy = scene.Instantiate(b.gameObject(), &canvasObject.transform());
    EXPECT_FALSE(copy.GetComponent<TouchButton>()->isPressed());
    // Discards the entries of the press, leaving only what the switch-off causes for the next
    // check.
    Take();
    b.gameObject().SetActive(false);
    EXPECT_FALSE(b.isPressed());
    EXPECT_EQ(Take(), (std::vector<std::string>{"released Fire", "up Fire"}));
    // Original and copy answer to the same name; with the original off, the lookup must return the
    // copy.
    EXPECT_EQ(TouchControls::FindButton("Fire"), copy.GetComponent<TouchButton>())
        << "found by name while on";
}

TEST_F(TouchButtonTest, ANotInteractableButtonIgnoresPresses) {
    TouchButton& b = KitButton("Fire", {});
    b.SetInteractable(false);
    MouseDown(Screen({}));
    EXPECT_FALSE(b.isPressed());
    // Neither the static hooks nor the button's own listeners may run.
    EXPECT_TRUE(Take().empty());
}

}  // namespace
