#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/InputVerbs.h"
#include "app/ScenarioRunner.h"
#include "app/Script.h"
#include "engine/core/Scene.h"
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
        engine::RectTransform::Ensure(b).SetSizeDelta({200, 80});
        b.AddComponent<engine::Image>();
        b.AddComponent<engine::Button>().onClick().AddListener([this] { ++clicks; });

        engine::GameObject& f = scene.CreateGameObject("TestField", &canvas.transform());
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
    ScenarioRunner runner{engine, 60, out};
    int clicks = 0;
    std::string typed;
};

TEST_F(ScenarioRunnerTest, ClickRunsTheButtonsActionOnceThroughThePointer) {
    EXPECT_EQ(Run("frames 1\nclick TestButton\nexpect controls has TestButton\n"), 0);
    EXPECT_EQ(clicks, 1);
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
    EXPECT_EQ(Run("wait 0.5\nexpect frame 31\n"), 1);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("test.txt:2: expected frame = 31, got 30"), std::string::npos) << err;
}

TEST(ScenarioRunnerScreenTest, DumpTellsTheScreenSize) {
    engine::EngineConfig config;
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
