/*
 * Drives a small user interface with script text and checks what the scripted pointer, keyboard
 * and shake do to it. SetUp builds the controls and registers the input verbs, Run tokenizes a
 * script and hands it to the runner, and the listeners record their effects in `clicks` and
 * `typed`. Several tests call Run more than once on the same engine, so frames, clicks and a held
 * mouse button carry over from one script to the next. The statuses checked are 0 for success, 1
 * for a failed expectation and 2 for a line that is malformed or cannot be carried out.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/InputVerbs.h"
#include "app/ScenarioRunner.h"
#include "app/Script.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace splurge {
namespace {

// A canvas with one button and one input field, and a runner over it.
class ScenarioRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene& scene = engine.scene();
        engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::RectTransform::Ensure(canvas);

        engine::GameObject& b = scene.CreateGameObject("TestButton", &canvas.transform());
        // With no position set the button sits at the centre of the 1920x1080 screen: its left
        // edge is 960 - 100 = 860 and its top edge 540 - 40 = 500, the rectangle expected further
        // down.
        engine::RectTransform::Ensure(b).SetSizeDelta({200, 80});
        b.AddComponent<engine::Image>();
        b.AddComponent<engine::Button>().onClick().AddListener([this] { ++clicks; });

        engine::GameObject& f = scene.CreateGameObject("TestField", &canvas.transform());
        // Canvas positions count upwards from the centre, so -200 puts the middle of the field at
        // 540 + 200 = 740 pixels from the top.
        engine::RectTransform::Ensure(f).SetAnchoredPosition({0, -200});
        engine::RectTransform::Ensure(f).SetSizeDelta({300, 80});
        f.AddComponent<engine::Image>();
        f.AddComponent<engine::InputField>().onEndEdit().AddListener(
            [this](const std::string& t) { typed = t; });

        AddInputVerbs(runner);
    }

    int Run(const std::string& script) {
        auto lines = TokenizeScript(script);
        EXPECT_TRUE(lines) << lines.error();
        return runner.Run(*lines, "test.txt");
    }

    engine::Engine engine;
    std::FILE* out = std::tmpfile();
    // Must come after `engine` and `out`, since members are initialised in the order of their
    // declaration and the runner takes both.
    ScenarioRunner runner{engine, 60, out};
    int clicks = 0;
    std::string typed;
};

TEST_F(ScenarioRunnerTest, ClickRunsTheButtonsActionOnceThroughThePointer) {
    EXPECT_EQ(Run("frames 1\nclick TestButton\nexpect controls has TestButton\n"), 0);
    EXPECT_EQ(clicks, 1);
    // One frame comes from the first line and two from the click, which makes 3.
    EXPECT_EQ(engine.time().frameCount(), 3) << "down in one frame, up in the next";
}

TEST_F(ScenarioRunnerTest, TypeReplacesTheTextAndEndsTheEdit) {
    EXPECT_EQ(Run("type TestField \"12 and more\"\n"), 0);
    EXPECT_EQ(typed, "12 and more");
}

TEST_F(ScenarioRunnerTest, BadLinesAndUnknownControlsExitWithTwo) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run("frames 1\nframes x\n"), 2);
    EXPECT_EQ(engine.time().frameCount(), 0) << "a bad line stops the script before anything runs";
    // This line is well formed, so it fails only when the runner looks for the control, yet the
    // status is 2 as for a bad line.
    EXPECT_EQ(Run("click Nothing\n"), 2);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("test.txt:2: N must be a whole number"), std::string::npos) << err;
    EXPECT_NE(
        err.find(
            "test.txt:1: no active, interactable control 'Nothing'; the controls are: TestButton, TestField"),
        std::string::npos)
        << err;
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScenarioRunnerTest, FailedExpectationsExitWithOne) {
    ::testing::internal::CaptureStderr();
    // At 60 frames a second 0.5 s is 30 frames, so expecting 31 misses by one.
    EXPECT_EQ(Run("wait 0.5\nexpect frame 31\n"), 1);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("test.txt:2: expected frame = 31, got 30"), std::string::npos) << err;
}

TEST_F(ScenarioRunnerTest, MouseLinesAreTheWindowsMouseFromTheTopLeft) {
    // The point is the button's centre; the click counts only once the mouse is released there in
    // the next script.
    EXPECT_EQ(Run("mouse down 960 540\n"), 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(engine.input().sceneTouches().empty()) << "a press on a control is not the scene's";
    EXPECT_EQ(Run("mouse up 960 540\nexpect targets.TestButton \"[860,500,200,80]\"\n"), 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Run("mouse click TestButton\n"), 0);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Run("mouse down 100 30\nmouse move 120 30\n"), 0);
    ASSERT_EQ(engine.input().sceneTouches().size(), 1u);
    // Script lines count y from the top and the engine from the bottom, so 30 becomes 1080 - 30 =
    // 1050. The x is that of the move, not of the press.
    EXPECT_EQ(engine.input().sceneTouches()[0].position, engine::Vector2(120, 1050));
    EXPECT_EQ(Run("mouse up 120 30\nframes 1\n"), 0);
    EXPECT_TRUE(engine.input().sceneTouches().empty());
}

TEST_F(ScenarioRunnerTest, PointerLinesRefuseAControlAPointerCannotReachAndSayWhatIsThere) {
    // Created after TestField under the same parent, the sheet lies above it. Both are centred on
    // the same point, and 600x200 hides the whole 300x80 field.
    engine::GameObject& sheet =
        engine.scene().CreateGameObject("Sheet", &engine.scene().Find("Canvas")->transform());
    engine::RectTransform::Ensure(sheet).SetAnchoredPosition({0, -200});
    engine::RectTransform::Ensure(sheet).SetSizeDelta({600, 200});
    sheet.AddComponent<engine::Image>();
    engine::GameObject& away =
        engine.scene().CreateGameObject("Away", &engine.scene().Find("Canvas")->transform());
    // Lies 1000 above the centre, which is 540 - 1000 = -460 from the top and so off the screen.
    engine::RectTransform::Ensure(away).SetAnchoredPosition({0, 1000});
    engine::RectTransform::Ensure(away).SetSizeDelta({100, 100});
    away.AddComponent<engine::Image>();
    away.AddComponent<engine::Button>().onClick().AddListener([this] { ++clicks; });
    const std::string covered =
        "a pointer cannot press 'TestField': 'TestField' is covered at (960, 740) by 'Sheet'";
    struct Case {
        std::string line, error;
    };
    const Case cases[] = {
        {"click TestField", covered},
        {"hold TestField", covered},
        {"release TestField", covered},
        {"type TestField 1", covered},
        {"mouse click TestField", covered},
        {"click Away",
         "a pointer cannot press 'Away': 'Away' is off the screen: (960, -460) lies outside its "
         "1920x1080 pixels"},
    };
    for (const Case& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Run(c.line + "\n"), 2) << c.line;
        // Compares the whole of the error output, so a second message or a stray log line would
        // fail the case as well.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "test.txt:1: " + c.error + "\n");
    }
    // The list leaves out the covered field and the button off the screen, although both are still
    // active.
    EXPECT_EQ(Run("expect controls \"[\\\"TestButton\\\"]\"\n"), 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(typed, "");
}

TEST_F(ScenarioRunnerTest, TwoShakesInARowLeaveTheDeviceAtRest) {
    EXPECT_EQ(Run("shake\nshake\nframes 1\n"), 0);
    // Gravity alone is left, so the second shake neither adds to the first nor leaves a remainder.
    EXPECT_EQ(engine.input().acceleration(), engine::Vector3(0, -1, 0));
}

TEST(ScenarioRunnerScreenTest, DumpTellsTheScreenSize) {
    engine::EngineConfig config;
    // A size other than the 1920x1080 of the tests above, so the values can only come from this
    // configuration. It is filled in before the engine is built, because the engine takes it over
    // by move.
    config.screenWidth = 800;
    config.screenHeight = 600;
    engine::Engine engine(std::move(config));
    ScenarioRunner runner(engine, 60, std::tmpfile());
    auto lines = TokenizeScript("expect screen.width 800\nexpect screen.height 600\n");
    ASSERT_TRUE(lines);
    EXPECT_EQ(runner.Run(*lines, "screen.txt"), 0);
}

}  // namespace
}  // namespace splurge
