/*
 * Runs the started game through its state changes, the pause button, the splash and the saving of
 * settings. The fixture counts state events from the end of start-up, and the tests compare that
 * count, the time scale and the visible panels after each step. Panels open and close over
 * simulated time, so many checks follow a wait. The settings tests read the stored records
 * directly and follow their save counters across a restart.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/flow/GameManager.h"
#include "game/flow/IconPanel.h"
#include "game/flow/PauseMenu.h"
#include "game/flow/SelectMode.h"
#include "game/services/ADManagerBase.h"
#include "game/ui/UIManager.h"
#include "support/GameFixture.h"

namespace splurge {
namespace {

using testing::GameFixture;

class GameManagerTest : public GameFixture {
protected:
    int stateEvents = 0;
    void SetUp() override {
        GameFixture::SetUp();
        // The handler is added after the game has started, so events raised during start-up are
        // not counted.
        ctx().OnGameStateChange.Add([this] { ++stateEvents; });
    }
    void PressPointer4() {
        engine->input().QueuePointerButton(4, true);
        Frames(1);
        // The release gets a frame of its own, so that a following call is seen as a new press and
        // not as a button still held.
        engine->input().QueuePointerButton(4, false);
        Frames(1);
    }
};

TEST_F(GameManagerTest, ChangeGameStateSetsTimeScaleAndRaisesOncePerChange) {
    struct Case {
        GameState to;
        float scale;
        int events;
    };
    // Title → Title changes nothing; Null keeps the scale of the state before it.
    const Case cases[] = {{GameState::Title, 1, 1}, {GameState::Title, 1, 1},  {GameState::Pause, 0, 2},
                          {GameState::Null, 0, 3},  {GameState::Gaming, 1, 4}, {GameState::Null, 1, 5}};
    // The event numbers are running totals. Title twice gives 1 and 1, as the repeat raises
    // nothing. Null follows Pause with scale 0 and later Gaming with scale 1, so it has no scale
    // of its own.
    for (const Case& c : cases) {
        gm().ChangeGameState(c.to);
        EXPECT_EQ(ctx().currentGameState, c.to);
        EXPECT_EQ(engine->time().timeScale(), c.scale) << GameStateName(c.to);
        EXPECT_EQ(stateEvents, c.events) << GameStateName(c.to);
    }
}

TEST_F(GameManagerTest, PointerButton4TogglesBetweenGamingAndPause) {
    // The first press starts from the title state and leads to Gaming, so the toggle pauses only
    // when the game is running.
    gm().ChangeGameState(GameState::Title);
    PressPointer4();
    EXPECT_EQ(ctx().currentGameState, GameState::Gaming);
    PressPointer4();
    EXPECT_EQ(ctx().currentGameState, GameState::Pause);
    EXPECT_EQ(engine->time().timeScale(), 0.0f);
    PressPointer4();
    EXPECT_EQ(ctx().currentGameState, GameState::Gaming);
}

TEST_F(GameManagerTest, PointerButton4InAGameOpensThePauseMenuAndClosesItAgain) {
    // Waits until the splash, which takes about 2.7 seconds, is over before entering a mode.
    Seconds(3);
    gm().EnterGameMode(1);
    gm().StartGame();
    Frames(1);
    auto menuShown = [this] {
        auto* menu = ctx().uiManager->GetUIPanel<UIPanelBase>("PausePanel");
        // A panel that cannot be found counts as not shown, so the lambda can be called at any
        // point.
        return menu && menu->IsOpen();
    };
    PressPointer4();
    EXPECT_EQ(ctx().currentGameState, GameState::Pause);
    EXPECT_TRUE(gm().pauseMenu->paused());
    EXPECT_TRUE(menuShown());
    PressPointer4();
    // The closing menu gets 0.3 seconds before it is expected to be gone.
    Seconds(0.3);
    EXPECT_EQ(ctx().currentGameState, GameState::Gaming);
    EXPECT_FALSE(menuShown()) << "the menu shows exactly while the game is paused by it";

    // A rewarded video covers the game: the button pauses nothing under it.
    ctx().adManager->PlayVideoAd(VideoAdCallBack(), "");
    // Makes sure the video really covers the game, since otherwise the next press would be an
    // ordinary pause.
    ASSERT_TRUE(ctx().adManager->isVideoShowing());
    PressPointer4();
    EXPECT_EQ(ctx().currentGameState, GameState::Gaming);
    EXPECT_FALSE(menuShown());
    Seconds(1.1);
    ClickControl("AdClose");
    Seconds(0.1);
    EXPECT_FALSE(ctx().adManager->isVideoShowing());
}

TEST_F(GameManagerTest, EnterGameModeWithAnUnknownIndexOnlySetsTheModeAndClearsTaps) {
    // A count other than 0 is set first, so that the later 0 proves the taps were cleared.
    ctx().desk.clickCount = 7;
    gm().EnterGameMode(5);
    EXPECT_EQ(static_cast<int>(ctx().gameMode), 5);
    EXPECT_EQ(ctx().desk.clickCount, 0);
    EXPECT_EQ(ctx().currentGameState, GameState::Null);
    EXPECT_EQ(stateEvents, 0);
}

TEST_F(GameManagerTest, SplashEndsAfterAboutTwoPointSevenSecondsOfRealTimeEvenWhenPaused) {
    // Pausing stops game time, so a splash that counted game time would never end here.
    gm().ChangeGameState(GameState::Pause);
    engine::GameObject& select = gm().selectModePanel->gameObject();
    Seconds(2.65);
    EXPECT_FALSE(select.activeSelf());
    // The checks at 2.65 and 2.75 seconds enclose the moment when the splash gives way to the mode
    // selection.
    Seconds(0.1);
    EXPECT_TRUE(select.activeSelf()) << "the mode selection follows the splash";
    EXPECT_FALSE(gm().usefulAssets.iconPanel->gameObject().activeSelf());

    int calls = 0;
    gm().usefulAssets.iconPanel->Show([&] { ++calls; });
    // No frame runs between the call and this check, so the callback has to come from within Show
    // itself.
    EXPECT_EQ(calls, 1) << "a second show in the same process calls back at once";
    EXPECT_FALSE(gm().usefulAssets.iconPanel->gameObject().activeSelf());
}

TEST_F(GameManagerTest, FirstStartStoresTheDefaultSettingsRecord) {
    engine::Prefs& prefs = engine->prefs();
    // The list of names is saved with counter 1 and the settings with counter 2, so both records
    // draw on one running counter.
    EXPECT_EQ(prefs.GetString("AllFileName_First"), R"({"GameSetting":null,"saveCount":1})");
    // The whole text is compared, so a change in member order, defaults or number format shows up
    // here. 0.800000011920929 is the 32-bit float 0.8 written with double precision.
    EXPECT_EQ(
        prefs.GetString("GameSetting_First"),
        R"({"Data":{"soundVolume":0.5,"musicVolume":0.5,"language":"cn","resolution":2,"targetFps":60,)"
        R"("openScreenEffect":true,"shake":false,"inputTransparent":0.800000011920929,"inputSize":0.5,)"
        R"("inputPosition":0.5,"alreadySetLanguage":false,"OnRefreshSettingEvent":null,)"
        R"("vibration":false,"cameraShake":true,"showFrameTime":false,"fullscreen":false},"saveCount":2})");
}

TEST_F(GameManagerTest, SecondStartReadsTheStoredSettingsAndRewritesTheCopyItRead) {
    ctx().settingData.musicVolume = 0.25;
    // Saving alternates between two slots: the first holds counter 2 from start-up, so this save
    // goes to the second and leaves the older copy intact.
    ctx().ApplySetting(true);  // slot _Second, counter 3
    Restart();
    EXPECT_EQ(ctx().settingData.musicVolume, 0.25);
    engine::Prefs& prefs = engine->prefs();
    EXPECT_EQ(prefs.GetString("AllFileName_First"), R"({"GameSetting":null,"saveCount":1})");
    // Start-up saves the record it read over the copy it came from, with a higher counter.
    EXPECT_NE(prefs.GetString("GameSetting_Second").find(R"("musicVolume":0.25)"), std::string::npos);
    // The restart picks the copy with counter 3 over the one with 2, then saves it to the same
    // slot with counter 4.
    EXPECT_NE(prefs.GetString("GameSetting_Second").find(R"("saveCount":4})"), std::string::npos);
    EXPECT_NE(prefs.GetString("GameSetting_First").find(R"("saveCount":2})"), std::string::npos);
}

}  // namespace
}  // namespace splurge
