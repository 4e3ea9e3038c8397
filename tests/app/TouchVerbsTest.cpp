/*
 * Checks that scripted holds, swipes and touches reach the on-screen touch controls as real
 * fingers would. Run plays a script on an engine that lasts for the whole test, AxisSum adds up
 * every frame what the controls report, and the button's listeners write to `events`. A finger
 * left down by one script is therefore still down in the next, which some tests rely on.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/InputVerbs.h"
#include "app/ScenarioRunner.h"
#include "app/Script.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/touch/TouchButton.h"
#include "engine/touch/TouchControls.h"
#include "engine/touch/Touchpad.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace splurge {
namespace {

// Adds up the touchpad's axes every frame, as a game aiming with it would.
struct AxisSum final : engine::ComponentT<AxisSum> {
    engine::Vector2 sum;
    int framesPressed = 0;
    void Update() override {
        sum += engine::TouchControls::GetAxes("Touchpad0");
        // Adds 1 for a frame in which the button is held and 0 otherwise.
        framesPressed += engine::TouchControls::GetButtonPressed("Fire");
    }
};

// A canvas with a kit button "Fire" (right) and the touchpad "Touchpad0" (left), and a runner over it.
class TouchVerbsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene& scene = engine.scene();
        engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::RectTransform::Ensure(canvas);
        // Positions count from the canvas centre. On a 1920x1080 screen Fire covers x from 1360 to
        // 1760 and the touchpad from 160 to 560, so a touch on one cannot land on the other.
        auto control = [&](const char* name, engine::Vector2 at) -> engine::GameObject& {
            engine::GameObject& g = scene.CreateGameObject(name, &canvas.transform());
            engine::RectTransform::Ensure(g).SetAnchoredPosition(at);
            engine::RectTransform::Ensure(g).SetSizeDelta({400, 400});
            g.AddComponent<engine::Image>();
            return g;
        };
        fire = &control("Fire", {600, 0}).AddComponent<engine::TouchButton>();
        fire->onDown().AddListener([this] { events.push_back("down"); });
        fire->onUp().AddListener([this] { events.push_back("up"); });
        pad = &control("Touchpad0", {-600, 0}).AddComponent<engine::Touchpad>();
        // Scales the drag, so 300 units of movement add up to 30 on the axis.
        pad->SetSensitivity(0.1f);
        sum = &scene.CreateGameObject("Aim").AddComponent<AxisSum>();
        AddInputVerbs(runner);
    }

    // Buttons still held let go while the events they write to are alive.
    void TearDown() override { fire->gameObject().SetActive(false); }

    int Run(const std::string& script) {
        auto lines = TokenizeScript(script);
        EXPECT_TRUE(lines) << lines.error();
        return runner.Run(*lines, "test.txt");
    }

    engine::Engine engine;
    std::FILE* out = std::tmpfile();
    ScenarioRunner runner{engine, 60, out};
    engine::TouchButton* fire = nullptr;
    engine::Touchpad* pad = nullptr;
    AxisSum* sum = nullptr;
    // Declared last and so destroyed first, before the engine whose listeners write to it; that is
    // why TearDown switches the button off beforehand.
    std::vector<std::string> events;
};

TEST_F(TouchVerbsTest, HoldAndReleaseWorkOnAKitButton) {
    EXPECT_EQ(Run("hold Fire\nframes 9\n"), 0);
    EXPECT_TRUE(fire->isPressed());
    // The hold itself takes one frame and the 9 that follow make 10. The button stays down after
    // the script ends, until the next one releases it.
    EXPECT_EQ(sum->framesPressed, 10);
    EXPECT_EQ(Run("release Fire\n"), 0);
    EXPECT_FALSE(fire->isPressed());
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(TouchVerbsTest, SwipeDragsTheTouchpadByScreenPixelsOverTheTime) {
    EXPECT_EQ(Run("swipe Touchpad0 300 -60 0.5\n"), 0);
    // At 60 frames a second 0.5 s gives 30 moves of 10 units across and -2 along y; a frame each
    // for press and release makes 32.
    EXPECT_EQ(engine.time().frameCount(), 32) << "down, 30 moves over 0.5 s, up";
    EXPECT_NEAR(sum->sum.x, 30, 1e-3) << "300 canvas units at sensitivity 0.1";
    EXPECT_NEAR(sum->sum.y, -6, 1e-3);
    EXPECT_FALSE(pad->isPressed());
    // With no distance and no time the swipe still presses and releases, which the two events
    // below show.
    EXPECT_EQ(Run("swipe Fire 0 0 0\n"), 0) << "any control takes a swipe";
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(TouchVerbsTest, TheButtonStaysHeldWhileAnotherFingerSwipesThePad) {
    // The middle of Fire: 600 to the right of the screen's centre at 960, and at half its height.
    const engine::Vector2 firePoint{960 + 600, 540};
    EXPECT_EQ(Run("touch down 1 " + std::to_string(firePoint.x) + " " + std::to_string(firePoint.y) +
                  "\nswipe Touchpad0 -100 0 0.25\n"),
              0);
    EXPECT_TRUE(fire->isPressed());
    EXPECT_NEAR(sum->sum.x, -10, 1e-3);
    // The finger lifts at the corner, far from the button, yet the button is released: the
    // finger's number decides, not the place.
    EXPECT_EQ(Run("touch up 1 0 0\n"), 0);
    EXPECT_FALSE(fire->isPressed());
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(TouchVerbsTest, SwipeNeedsAControlAndAFreeFinger) {
    EXPECT_EQ(Run("swipe Nothing 1 1 1\n"), 2);
    // Finger 0 is already down, so the swipe is refused, whereas finger 1 in the test above left
    // it free. The single frame counted below is that of the touch.
    EXPECT_EQ(Run("touch down 0 10 10\nswipe Touchpad0 1 1 1\n"), 2);
    EXPECT_EQ(engine.time().frameCount(), 1) << "refused before anything moved";
}

}  // namespace
}  // namespace splurge
