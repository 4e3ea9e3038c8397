/*
 * Drives the quit question through the Escape key and checks how it behaves with its own buttons,
 * a running video ad and a confirmation that someone else opened. The key goes through the input
 * queue and frames are stepped by hand, so the tests cover the whole way from key to panel and,
 * after the right button, to the application's quit request. Waiting times matter, since the same
 * key opens or closes the question depending on when it comes.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/lang/MutilangManager.h"
#include "game/services/ADManagerBase.h"
#include "game/ui/CommonConfirmPanel.h"
#include "game/ui/TextTipPanel.h"
#include "game/ui/UIManager.h"
#include "support/GameFixture.h"

namespace splurge {
namespace {

class QuitConfirmTest : public testing::GameFixture {
protected:
    // Press and release get a frame each, so that the next call counts as a new key press.
    void Escape() {
        engine->input().QueueKey(engine::KeyCode::Escape, true);
        Frames(1);
        engine->input().QueueKey(engine::KeyCode::Escape, false);
        Frames(1);
    }
    CommonConfirmPanel* panel() {
        return ctx().uiManager->GetUIPanel<CommonConfirmPanel>("CommonConfirmPanel");
    }
};

TEST_F(QuitConfirmTest, EscapeAsksOnceAndTheTickQuitsAfterAGoodbye) {
    Escape();
    // Comes two frames after the first press and must leave the question standing.
    Escape();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->text->text(), ctx().lang->GetMuti("确定退出游戏吗？"));
    EXPECT_TRUE(panel()->wrongButton->gameObject().activeSelf());
    ASSERT_TRUE(panel()->rightButton->gameObject().activeSelf());

    // With the game paused, a countdown in game time would stand still, so the checks below prove
    // that the quit runs on real time.
    gm().ChangeGameState(GameState::Pause);
    panel()->rightButton->button->Press();
    Frames(1);
    EXPECT_EQ(ctx().uiManager->GetUIPanel<TextTipPanel>("TextTipPanel")->VisibleTips(),
              std::vector<std::string>{ctx().lang->GetMuti("再见！")});
    // The two waits enclose the delay: no quit after 0.9 s, but a quit by 1.1 s, which leaves time
    // to read the goodbye.
    Seconds(0.9);
    EXPECT_FALSE(engine->application().quitRequested());
    Seconds(0.2);
    EXPECT_TRUE(engine->application().quitRequested()) << "in real time, also while paused";
}

TEST_F(QuitConfirmTest, EscapeClosesTheQuestionAsItsCrossDoes) {
    Seconds(3);
    Escape();
    ASSERT_NE(panel(), nullptr);
    Seconds(0.4);
    // After 0.4 s the key closes the question, whereas two frames after opening, as in the test
    // above, it does not.
    Escape();
    Seconds(0.4);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(engine->application().quitRequested());
}

TEST_F(QuitConfirmTest, EscapeUnderARewardedVideoOpensNothing) {
    Seconds(3);
    gm().EnterGameMode(1);
    gm().StartGame();
    ctx().adManager->PlayVideoAd(VideoAdCallBack(), "");
    Escape();
    Seconds(0.3);
    EXPECT_EQ(ctx().currentGameState, GameState::Gaming) << "no pause menu under the video";
    EXPECT_EQ(ctx().uiManager->GetUIPanel<UIPanelBase>("PausePanel"), nullptr);
    // Together with the 0.3 s above, about 1.4 s of the video have run before its close control is
    // clicked.
    Seconds(1.1);
    ClickControl("AdClose");
    Seconds(0.1);
    Escape();
    Seconds(0.3);
    EXPECT_EQ(ctx().currentGameState, GameState::Pause) << "once the video is over, Escape pauses";
}

TEST_F(QuitConfirmTest, EscapeLeavesAnotherPartsConfirmationAlone) {
    // Opens the same panel under the same name, but with its own text and only the wrong button,
    // as a notice that cannot be confirmed.
    ctx().uiManager->ShowUIPanel("CommonConfirmPanel",
                                 [](UIPanelBase& p) {
                                     static_cast<CommonConfirmPanel&>(p).OpenButton(
                                         CommonConfirmPanel::ButtonType::WrongButton, "退出游戏", nullptr);
                                 },
                                 {std::string("由于未成年人防沉迷政策.该账号当前不可进行游戏")});
    Frames(1);
    Escape();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->text->text(), "由于未成年人防沉迷政策.该账号当前不可进行游戏");
    // The right button is the one that confirms quitting in the first test; were it on, Escape
    // would have turned the notice into the quit question.
    EXPECT_FALSE(panel()->rightButton->gameObject().activeSelf());
}

}  // namespace
}  // namespace splurge
