/*
 * Tests small input and display components inside a running engine: the controller that tracks
 * held touch buttons, the D-pad animation, the frame rate read-out and a flag with several
 * holders. The button tests queue touches and run frames, so a press travels through the UI system
 * and the button hooks to the controller, which keeps the list of held swipe-out buttons and asks
 * for a shake. The D-pad animation takes its state from a named control, and the read-out from the
 * engine's clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/haptics/Vibrator.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/touch/TouchButton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITweenPlayer.h"
#include "game/services/DeviceShake.h"
#include "game/services/TCKButtonController.h"
#include "game/util/FPSDisplay.h"
#include "game/util/InputCanvasDPadAnim.h"
#include "game/util/MultiBool.h"

namespace splurge {
namespace {

using engine::TouchButton;
using engine::TouchPhase;
using engine::Vector2;

// A 1920 × 1080 canvas (canvas units are pixels, centre at (960, 540)) with kit buttons on it and
// the game's hooks installed.
class KitScene : public ::testing::Test {
protected:
    void SetUp() override {
        canvas.AddComponent<engine::Canvas>();
        controller.InstallHooks();
    }
    // Makes a 200 × 200 button around `center`, so one at x = -500 covers -600 to -400 and a
    // second finger at -450 still hits it. The object's name doubles as the control's name.
    TouchButton& Button(const std::string& name, Vector2 center, bool swipeOut) {
        engine::GameObject& g = engine.scene().CreateGameObject(name, &canvas.transform());
        auto& r = g.AddComponent<engine::RectTransform>();
        r.SetAnchoredPosition(center);
        r.SetSizeDelta({200, 200});
        g.AddComponent<engine::Image>();
        TouchButton& b = g.AddComponent<TouchButton>();
        engine::TouchButtonDef def;
        def.swipeOut = swipeOut;
        b.SetDef(def);
        return b;
    }
    // Points are given from the canvas centre and shifted to pixels. A queued touch takes effect
    // only when a frame runs, so one is run here, and the caller can check the result at once.
    void Touch(int finger, TouchPhase phase, Vector2 canvasPoint) {
        engine.input().QueueTouch(finger, phase, Vector2{960, 540} + canvasPoint);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
    }
    // Turns the controller's handles into plain pointers, in list order, to be compared with
    // button addresses.
    std::vector<TouchButton*> Listed() {
        std::vector<TouchButton*> out;
        for (auto& h : controller.activeSwipeOutButtons) out.push_back(h.get());
        return out;
    }

    // The order of these members matters. The controller is built from `shake` and the canvas from
    // `engine`; on destruction the engine goes first, with its buttons, while the controller
    // behind their hooks still exists.
    DeviceShake shake;
    TCKButtonController controller{shake};
    engine::Engine engine;
    engine::GameObject& canvas = engine.scene().CreateGameObject("Canvas");
};

TEST_F(KitScene, SwipeOutButtonsAreListedOnceWhileHeldAndOthersNever) {
    TouchButton& a = Button("A", {-500, 0}, true);
    TouchButton& plain = Button("Plain", {500, 0}, false);
    Touch(0, TouchPhase::Began, {-500, 0});
    Touch(1, TouchPhase::Began, {-450, 0});  // a second finger on the same button
    EXPECT_EQ(Listed(), std::vector<TouchButton*>{&a});
    Touch(2, TouchPhase::Began, {500, 0});
    Touch(2, TouchPhase::Ended, {500, 0});
    EXPECT_FALSE(plain.isPressed());
    EXPECT_EQ(Listed(), std::vector<TouchButton*>{&a}) << "releasing a plain button leaves the list";
    // The button leaves the list with its last finger, not with the first one lifted.
    Touch(0, TouchPhase::Ended, {-500, 0});
    EXPECT_EQ(Listed(), std::vector<TouchButton*>{&a}) << "still held by the second finger";
    Touch(1, TouchPhase::Ended, {-450, 0});
    EXPECT_TRUE(Listed().empty());
}

TEST_F(KitScene, APressReattachesTheHeldSwipeOutButtonsToTheirPointersInOrder) {
    TouchButton& a = Button("A", {-500, 0}, true);
    TouchButton& b = Button("B", {0, 0}, true);
    TouchButton& c = Button("C", {500, 0}, false);
    Touch(0, TouchPhase::Began, {-500, 0});
    Touch(1, TouchPhase::Began, {0, 0});
    engine::UISystem& ui = engine.ui();
    // Something took the drags away meanwhile.
    for (int finger : {0, 1}) {
        // Clearing both fields imitates a lost drag while the fingers stay down, so whatever is
        // set again later must come from the controller.
        ui.FindPointer(finger)->dragging = false;
        ui.FindPointer(finger)->pointerDrag.Reset();
    }
    std::vector<std::string> order;
    // These hooks wrap the controller's own and note the list right after a press. They are
    // installed once A and B are already held, so `order` records the press of C alone.
    engine::TouchButtonHooks hooks{nullptr,
                                   [&](TouchButton& pressed) {
                                       controller.OnButtonDown(pressed);
                                       for (auto& h : controller.activeSwipeOutButtons)
                                           order.push_back(h->gameObject().name());
                                   },
                                   [&](TouchButton& released) { controller.OnButtonUp(released); }};
    TouchButton::SetHooks(hooks);
    // C is no swipe-out button and is not listed itself, yet its press is what restores the drags
    // of A and B.
    Touch(2, TouchPhase::Began, {500, 0});
    EXPECT_TRUE(c.isPressed());
    EXPECT_EQ(Listed(), (std::vector<TouchButton*>{&a, &b}));
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));
    for (auto [finger, button] : {std::pair{0, &a}, std::pair{1, &b}}) {
        engine::PointerEventData* p = ui.FindPointer(finger);
        EXPECT_TRUE(p->dragging);
        EXPECT_EQ(p->pointerDrag.get(), &button->gameObject());
    }
    EXPECT_FALSE(ui.FindPointer(2)->dragging) << "the plain button's pointer is left alone";
}

TEST_F(KitScene, AButtonWithoutPointerDataOrGoneIsNotReattached) {
    TouchButton& a = Button("A", {-500, 0}, true);
    TouchButton& b = Button("B", {0, 0}, true);
    // The definition is copied and changed in one field so that B remains a swipe-out button.
    engine::TouchButtonDef def = b.def();
    def.keepPointerData = false;
    b.SetDef(def);
    Touch(0, TouchPhase::Began, {-500, 0});
    Touch(1, TouchPhase::Began, {0, 0});
    a.gameObject().SetActive(false);  // lets go: no longer listed
    EXPECT_EQ(Listed(), std::vector<TouchButton*>{&b});
    engine.ui().FindPointer(1)->dragging = false;
    // Calling the controller directly runs its reattaching step without a new touch, which would
    // bring a pointer of its own. B is still listed, but without kept pointer data its drag stays
    // off.
    controller.OnButtonDown(b);
    EXPECT_FALSE(engine.ui().FindPointer(1)->dragging);
}

TEST_F(KitScene, EveryPressAsksForALightShake) {
    Button("A", {0, 0}, false);
    Touch(0, TouchPhase::Began, {0, 0});
    Touch(0, TouchPhase::Ended, {0, 0});
    EXPECT_TRUE(engine.vibrator().requests().empty()) << "shaking is switched off";
    shake.SetCanShake(true);
    Touch(0, TouchPhase::Began, {0, 0});
    // The second finger lands on the button that the first still holds and counts as a press of
    // its own, hence two requests.
    Touch(1, TouchPhase::Began, {10, 0});
    EXPECT_EQ(engine.vibrator().requests(),
              (std::vector<engine::Vibrator::Request>{{{0, 1}, -1}, {{0, 1}, -1}}));
}

TEST_F(KitScene, TheDPadAnimationFollowsThePressOfItsControl) {
    Button("DPad", {0, 0}, false);
    engine::GameObject& arrow = engine.scene().CreateGameObject("Arrow", &canvas.transform());
    engine::UITweenPlayerDef def;
    def.scale = engine::UITweenTrack<engine::Vector3>{{1, 1, 1}, {1.2f, 1.2f, 1.2f}};
    auto& player = arrow.AddComponent<engine::UITweenPlayer>(def);
    auto& anim = arrow.AddComponent<InputCanvasDPadAnim>();
    anim.tp = &player;
    anim.key = "DPad";
    // With nothing pressed the animation already plays backward, towards its resting position 0.
    Frames(2);
    EXPECT_EQ(player.direction(), engine::UITweenPlayer::Direction::Backward);
    Touch(0, TouchPhase::Began, {0, 0});
    EXPECT_EQ(player.direction(), engine::UITweenPlayer::Direction::Forward);
    // Twenty frames are a third of a second, enough for the tween to run to its end in either
    // direction.
    Frames(20);
    EXPECT_EQ(player.position(), 1);
    Touch(0, TouchPhase::Ended, {0, 0});
    EXPECT_EQ(player.direction(), engine::UITweenPlayer::Direction::Backward);
    Frames(20);
    EXPECT_EQ(player.position(), 0);
    anim.key = "Nothing";
    Frames(1);
    EXPECT_EQ(player.direction(), engine::UITweenPlayer::Direction::Backward)
        << "an unknown control is not pressed";
}

TEST(FPSDisplayTest, TheReadOutShowsMillisecondsAndARoundedRate) {
    struct Case {
        float deltaTime;
        const char* text;
    };
    // The rate is the inverse of the frame time, rounded to a whole number: 1 / 0.0333 is 30.03
    // and shows as 30.
    for (Case c : {Case{0.02f, "20.0 ms (50 fps)"}, Case{1 / 60.0f, "16.7 ms (60 fps)"},
                   Case{0.0333f, "33.3 ms (30 fps)"}, Case{0.0016f, "1.6 ms (625 fps)"}})
        EXPECT_EQ(FPSDisplay::ReadOut(c.deltaTime), c.text) << c.deltaTime;
}

TEST(FPSDisplayTest, ASteadyFrameTimeSettlesAndPausesDoNotShow) {
    engine::Engine engine;
    auto& fps = engine.scene().CreateGameObject("FPS").AddComponent<FPSDisplay>();
    engine.RunFrame(0.02);
    // The shown time moves a tenth of the way to each new frame time, so from 0 the first frame of
    // 0.02 s gives 0.002.
    EXPECT_NEAR(fps.deltaTime, 0.002f, 1e-6) << "a tenth of the first frame";
    // With the time scale at 0 the scaled frame time would be 0 and the read-out would sink. It
    // climbs to 20 ms instead, so it is fed by unscaled time. After 200 more frames the gap has
    // shrunk by 0.9^200 and no longer shows.
    engine.time().SetTimeScale(0);
    for (int i = 0; i < 200; ++i) engine.RunFrame(0.02);
    EXPECT_EQ(FPSDisplay::ReadOut(fps.deltaTime), "20.0 ms (50 fps)");
    // One label after 201 frames: the labels belong to the latest frame and do not pile up.
    ASSERT_EQ(engine.ui().guiLabels().size(), 1u);
    const engine::GUILabel& label = engine.ui().guiLabels()[0];
    EXPECT_EQ(label.text, "20.0 ms (50 fps)");
    // 1080 × 2 / 100 is 21.6, cut to 21.
    EXPECT_EQ(label.style.fontSize, 21) << "2 % of 1080, in whole pixels";
    EXPECT_EQ(label.style.alignment, engine::TextAnchor::UpperLeft);
    EXPECT_EQ(label.style.textColor, engine::Color::white());
    EXPECT_EQ(label.position.width, 1920);
    EXPECT_EQ(label.position.height, 21);
}

TEST(MultiBoolTest, OnWhileAnyHolderKeepsItAndEveryAcceptedChangeIsRaised) {
    MultiBool b;
    int changes = 0;
    b.OnValueChange.Add([&] { ++changes; });
    // Only the addresses of these two serve as holders. Their equal values do not matter, so they
    // count as two.
    int first = 0, second = 0;
    EXPECT_FALSE(b.Value());
    b.Add(&first);
    b.Add(&first);
    EXPECT_EQ(changes, 1) << "a holder is held once";
    b.Add(&second);
    EXPECT_EQ(changes, 2) << "raised though the value stays on";
    // The value stays on because the second holder remains, but the change is still raised.
    // Listeners therefore have to read the value and not assume that it flipped.
    b.Remove(&first);
    EXPECT_TRUE(b.Value());
    EXPECT_EQ(changes, 3);
    b.Remove(&first);
    EXPECT_EQ(changes, 3) << "not held: nothing";
    b.Remove(&second);
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(changes, 4);
    EXPECT_TRUE(b.objcts.empty());
}

}  // namespace
}  // namespace splurge
