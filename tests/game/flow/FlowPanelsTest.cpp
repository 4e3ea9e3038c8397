#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/UISystem.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainUI.h"
#include "game/flow/SelectMode.h"
#include "game/flow/TitlePanel.h"
#include "support/GameFixture.h"

namespace splurge {
namespace {

// The scene panels of the game flow, past the splash.
class FlowPanelsTest : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Seconds(3);
    }
    SelectMode& select() { return *gm().selectModePanel; }
    TitlePanel& title() { return *gm().titlePanel; }
    MainUI& counter() { return *gm().mainUI; }
    bool CanUse(const char* control) { return engine->ui().FindControl(control) != nullptr; }
};

// A panel shown again before its closing slide has ended stays on: the old slide's end must not
// switch it off.
TEST_F(FlowPanelsTest, PanelsShownAgainWhileClosingStayOn) {
    select().Close();
    Frames(3);
    select().Show();
    Seconds(0.6);
    EXPECT_TRUE(select().gameObject().activeSelf()) << "mode selection";

    gm().EnterGameMode(1);
    Seconds(0.6);
    title().Close();
    Frames(3);
    gm().EnterGameMode(1);
    Seconds(0.6);
    EXPECT_TRUE(title().gameObject().activeSelf()) << "title";

    gm().StartGame();
    Seconds(0.6);
    gm().ResetGame();
    Frames(3);
    gm().StartGame();
    Seconds(0.6);
    EXPECT_TRUE(counter().gameObject().activeSelf()) << "counter";
}

TEST_F(FlowPanelsTest, CustomEditorOpenedAgainWhileClosingStaysOpen) {
    gm().EnterGameMode(1);
    Seconds(0.6);
    title().ClickCustom();
    Seconds(0.6);
    title().CloseCustom();
    Frames(3);
    title().ClickCustom();
    Seconds(0.6);
    EXPECT_TRUE(title().custom->gameObject().activeSelf());
}

// The preview writes the title's offer text while the player types; leaving the editor without
// confirming shows the offer in force again, not the abandoned one.
TEST_F(FlowPanelsTest, ClosingTheEditorShowsTheOfferInForce) {
    gm().EnterGameMode(1);
    Seconds(0.6);
    title().GetFreePay();
    title().ClickCustom();
    title().message->ReplaceAsTyped("拥抱");
    EXPECT_EQ(title().payText->text(), "但代价是:\n拥抱0");
    title().CloseCustom();
    EXPECT_EQ(title().payText->text(), "白嫖！没有任何代价");
    EXPECT_EQ(ctx().desk.currentPay.message, "白嫖！没有任何代价");

    title().ClickCustom();
    title().message->ReplaceAsTyped("拥抱");
    title().price->ReplaceAsTyped("2");
    title().unit->ReplaceAsTyped("个");
    title().ComfirmCustom();
    EXPECT_EQ(title().payText->text(), "但代价是:\n拥抱2个");
    EXPECT_EQ(ctx().desk.currentPay.price, 2.0f);
}

// A closing panel takes no second choice: a quick second click would enter both modes, or start a
// game and leave the title at once.
TEST_F(FlowPanelsTest, ClosingPanelsTakeNoFurtherClicks) {
    ASSERT_TRUE(CanUse("ModeShoot"));
    select().Select(1);
    EXPECT_FALSE(CanUse("ModeShoot"));
    EXPECT_FALSE(CanUse("ModeScatter"));
    Seconds(0.6);
    ASSERT_TRUE(CanUse("TitleBack"));
    title().StartGame();
    EXPECT_FALSE(CanUse("TitleBack"));
    EXPECT_EQ(ctx().currentGameState, GameState::Gaming);

    gm().ResetGame();
    Seconds(0.6);
    EXPECT_TRUE(CanUse("TitleBack")) << "the title shown again takes clicks";
    title().Back();
    Seconds(0.6);
    EXPECT_TRUE(CanUse("ModeShoot")) << "the mode selection shown again takes clicks";
}

TEST_F(FlowPanelsTest, ModeSelectionSlidesBackToTheRestPlacesOfItsFirstShow) {
    Seconds(0.6);
    const float left = select().leftMode->anchoredPosition().x;
    const float right = select().rightMode->anchoredPosition().x;
    select().Select(1);
    Seconds(0.6);
    select().leftMode->SetAnchoredPosition({123, 0});
    select().Show();
    Seconds(0.6);
    EXPECT_EQ(select().leftMode->anchoredPosition().x, left);
    EXPECT_EQ(select().rightMode->anchoredPosition().x, right);
}

}  // namespace
}  // namespace splurge
