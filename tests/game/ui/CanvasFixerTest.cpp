/*
 * Checks when CanvasFixer squeezes the interface into a 16:9 picture between black masks and when
 * it leaves the full screen to it. The outcome depends on the screen's shape and on the game
 * state, and the fixer listens to state changes only if its first fit was needed. Build sets up
 * the screen and runs the first fit; ExpectFitted and ExpectFullScreen describe the two possible
 * results. The checks follow a resize or a state change directly, so the fixer has to react within
 * that call, except for the mask fade, which needs frames.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/ui/CanvasFixer.h"
#include "support/StandInGame.h"

namespace splurge {
namespace {

// A canvas with a stretched interface root and two black bands, fitted by a CanvasFixer.
class CanvasFixerTest : public ::testing::Test {
protected:
    // Refresh fits for the state the context is in at that moment, so a test that needs a certain
    // state sets it before calling this.
    void Build(int width, int height) {
        game.engine.screen().SetSize(width, height);
        engine::Scene& scene = game.engine.scene();
        engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& rootObject = scene.CreateGameObject("Root", &canvas.transform());
        root = &engine::RectTransform::Ensure(rootObject);
        root->SetAnchors({0, 0}, {1, 1});
        root->SetSizeDelta({0, 0});
        for (const char* name : {"MaskLeft", "MaskRight"}) {
            engine::GameObject& mask = scene.CreateGameObject(name, &canvas.transform());
            auto& image = mask.AddComponent<engine::Image>();
            // White at first, so that the black expected later can only come from the fixer.
            image.SetColor(engine::Color::white());
            fixer->masks.push_back(image);
        }
        fixer->canvasRoot = *root;
        fixer->Init();  // as the panel manager does
        fixer->Refresh();
    }

    // Holds for a 1024x768 screen, whose canvas is 1440 by 1080 units. A width of 1920 needs (1920
    // - 1440) / 2 = 240 more units on each side, and a scale of 1440 / 1920 = 0.75 brings it back
    // to the canvas's width; the factor 1.01 is applied on top.
    void ExpectFitted(const char* when) {
        EXPECT_FLOAT_EQ(root->rect().width, 1920) << when;  // 16:9 of the 1080 units of height
        EXPECT_FLOAT_EQ(root->offsetMin().x, -240) << when;
        EXPECT_FLOAT_EQ(root->offsetMax().x, 240) << when;
        EXPECT_FLOAT_EQ(root->localScale().x, 0.75f * 1.01f) << when;
        EXPECT_FLOAT_EQ(root->localScale().z, 0.75f * 1.01f) << when;
        for (auto& mask : fixer->masks) {
            EXPECT_TRUE(mask->gameObject().activeSelf()) << when;
            EXPECT_EQ(mask->color(), engine::Color::black()) << when;
        }
    }

    // The factor 1.01 stays even when nothing is fitted. The canvas keeps 1080 units of height, so
    // 1024x768 gives a width of 1080 * 1024 / 768 = 1440.
    void ExpectFullScreen(float canvasWidth, const char* when) {
        EXPECT_FLOAT_EQ(root->rect().width, canvasWidth) << when;
        EXPECT_FLOAT_EQ(root->offsetMin().x, 0) << when;
        EXPECT_FLOAT_EQ(root->offsetMax().x, 0) << when;
        EXPECT_FLOAT_EQ(root->localScale().x, 1.01f) << when;
        for (auto& mask : fixer->masks) EXPECT_FALSE(mask->gameObject().activeSelf()) << when;
    }

    // Must stay declared before fixer, whose initializer uses this engine and context.
    testing::StandInGame game;
    CanvasFixer* fixer =
        &game.engine.scene().CreateGameObject("CanvasFixer").AddComponent<CanvasFixer>(game.context);
    engine::RectTransform* root = nullptr;
};

TEST_F(CanvasFixerTest, FourToThreeIsFittedOutsideAGame) {
    game.context.currentGameState = GameState::Title;
    Build(1024, 768);
    ExpectFitted("title");

    game.context.ChangeGameState(GameState::Gaming);
    ExpectFullScreen(1440, "gaming");

    game.context.ChangeGameState(GameState::Pause);
    ExpectFitted("paused");
}

TEST_F(CanvasFixerTest, MasksFadeInRealTime) {
    Build(1024, 768);
    game.context.ChangeGameState(GameState::Gaming);
    // With game time stopped, a fade that ran on it would never reach the clear colour.
    game.engine.time().SetTimeScale(0);
    game.Frames(15);
    EXPECT_EQ(fixer->masks[0]->color(), engine::Color::clear());
    EXPECT_EQ(fixer->masks[1]->color(), engine::Color::clear());
}

TEST_F(CanvasFixerTest, SixteenToNineIsNeverFittedAndNotFollowed) {
    Build(1920, 1080);
    ExpectFullScreen(1920, "start");
    // No listener at all: later state changes cannot alter the layout after a wide start.
    EXPECT_EQ(game.context.OnGameStateChange.Count(), 0u);
}

// A window made narrower is fitted at once; the game state is still not followed, since the first
// fit was not needed.
TEST_F(CanvasFixerTest, ScreenNarrowedAfterAWideStartIsFittedButNotFollowed) {
    game.context.currentGameState = GameState::Title;
    Build(1920, 1080);
    game.engine.screen().SetSize(1024, 768);
    ExpectFitted("after narrowing");
    EXPECT_EQ(game.context.OnGameStateChange.Count(), 0u);
    game.context.ChangeGameState(GameState::Gaming);
    ExpectFitted("gaming, not followed");
}

// The narrow start makes the fixer follow the game state, and widening the window in between must
// not end that, or the last pause would leave the picture unfitted. While the window is 16:9, even
// the title state gets the full screen.
TEST_F(CanvasFixerTest, AResizedWindowIsFittedAgainForTheStateItIsIn) {
    game.context.currentGameState = GameState::Title;
    Build(1024, 768);
    game.engine.screen().SetSize(1920, 1080);
    ExpectFullScreen(1920, "widened");
    // This change comes while the window is wide and shows nothing by itself; the fixer must still
    // use the new state once the window is narrow.
    game.context.ChangeGameState(GameState::Gaming);
    game.engine.screen().SetSize(1024, 768);
    ExpectFullScreen(1440, "narrowed while gaming");
    game.context.ChangeGameState(GameState::Pause);
    ExpectFitted("paused");
}

// The upper limit lies just under 16:9: 1600 / 911 = 1.756 is fitted and 1600 / 910 = 1.758 is
// not. At the lower end 800 / 1280 = 0.625 is left alone while 1000 / 1300 = 0.769 is fitted.
TEST(CanvasFixerRateTest, FitsOnlyBelowTheMaximumRate) {
    struct Case {
        int width, height;
        bool fitted;
    } cases[] = {{1024, 768, true},
                 {1280, 800, true},
                 {1600, 911, true},
                 {1600, 910, false},
                 {1600, 900, false},
                 {2340, 1080, false},
                 // A portrait screen keeps its own tall layout; a squarer one is still fitted.
                 {800, 1280, false},
                 {720, 1600, false},
                 {1000, 1300, true}};
    for (const Case& c : cases) {
        testing::StandInGame game;
        game.engine.screen().SetSize(c.width, c.height);
        engine::GameObject& mask = game.engine.scene().CreateGameObject("Mask");
        auto& fixer =
            game.engine.scene().CreateGameObject("CanvasFixer").AddComponent<CanvasFixer>(game.context);
        // No canvas root is set here, so Init has to decide on the masks and the listener without
        // one.
        fixer.masks.push_back(mask.AddComponent<engine::Image>());
        fixer.Init();
        EXPECT_EQ(mask.activeSelf(), c.fitted) << c.width << "x" << c.height;
        EXPECT_EQ(game.context.OnGameStateChange.Count(), c.fitted ? 1u : 0u) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace splurge
