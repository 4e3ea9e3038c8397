/*
 * Tests what the panel base class does for every panel: opening and closing animations, the
 * selection of a control and the frame drawn around it. The fixture loads one recording panel and
 * then stops game time, so an animation that ran on scaled time would never move. Durations are
 * checked in frames of 1/60 s, and positions, colours and alpha are read directly from the parts
 * that the template builder assigned. The selection tests also use the stack and the frame object
 * that the UI manager shares between panels.
 */
#include <gtest/gtest.h>

#include "engine/ui/UISystem.h"
#include "ui/PanelTestSupport.h"

namespace splurge {
namespace {

using paneltest::PanelFixture;
using paneltest::RecordingPanel;
using TweenType = UIPanelBase::ShowTweenType;

// The panel animations run in real time; every test here runs them with the game paused.
class UIPanelBaseTest : public PanelFixture {
protected:
    // The base must run first, as it registers the prefabs. Time stops only after the load; a
    // failed load ends the setup, and GoogleTest then skips the test body, so the tests may use
    // the panel unchecked.
    void SetUp() override {
        PanelFixture::SetUp();
        panel = Load();
        ASSERT_NE(panel, nullptr);
        engine->time().SetTimeScale(0);
    }
    engine::RectTransform& content() { return *panel->contentForTween; }

    RecordingPanel* panel = nullptr;
};

TEST_F(UIPanelBaseTest, CenterScaleShowFadesAndGrowsOverPointThreeSeconds) {
    panel->ShowTween(TweenType::CenterScale);
    EXPECT_FLOAT_EQ(panel->canvasGroupForTween->alpha(), 0);
    EXPECT_FLOAT_EQ(content().localScale().x, 0.5f);
    // 9 of the 18 frames that make 0.3 s. At half time a quadratic ease-out gives 1 - (1 - 0.5)² =
    // 0.75.
    Frames(9);
    EXPECT_NEAR(panel->canvasGroupForTween->alpha(), 0.75f, 1e-4) << "half way, eased out";
    EXPECT_LT(content().localScale().x, 1);
    Frames(9);
    EXPECT_FLOAT_EQ(panel->canvasGroupForTween->alpha(), 1);
    EXPECT_FLOAT_EQ(content().localScale().x, 1);
}

TEST_F(UIPanelBaseTest, UpDownMoveShowDropsTheContentInAndRestoresTheDimming) {
    // A resting place other than 0 shows that the drop ends where the content was, not at a fixed
    // position.
    content().SetAnchoredPosition({0, 40});
    panel->ShowTween(TweenType::UpDownMove);
    // The content starts one screen height above its resting place.
    EXPECT_FLOAT_EQ(content().anchoredPosition().y, 40 + 1080);
    EXPECT_EQ(panel->backGroundForTween->color(), (engine::Color{0, 0, 0, 0}));
    // 18 frames are 0.3 s: the dimming is back at its own alpha of 0.5, while the content still
    // has 12 of its 30 frames to go.
    Frames(18);
    EXPECT_EQ(panel->backGroundForTween->color(), (engine::Color{0, 0, 0, 0.5f}));
    EXPECT_GT(content().anchoredPosition().y, 40) << "the drop takes 0.5 s";
    Frames(12);
    EXPECT_FLOAT_EQ(content().anchoredPosition().y, 40);
}

TEST_F(UIPanelBaseTest, CloseAnimationsDestroyThePanelPointTwoSecondsLater) {
    struct Case {
        TweenType type;
        const char* name;
    };
    for (const Case& c :
         {Case{TweenType::CenterScale, "CenterScale"}, Case{TweenType::UpDownMove, "UpDownMove"}}) {
        SCOPED_TRACE(c.name);
        // In the first round this shows the panel from the setup again; in the second it loads a
        // new copy, because the first was destroyed. Loading works with game time stopped.
        panel = Load();
        ASSERT_NE(panel, nullptr);
        engine::Handle<RecordingPanel> handle(panel);
        panel->CloseTween(c.type, true);
        // 11 frames are 0.183 s, just short of the 0.2 s, so the panel must still exist and be
        // open.
        Frames(11);
        ASSERT_TRUE(handle);
        EXPECT_TRUE(panel->IsOpen());
        Frames(1);
        EXPECT_FALSE(handle) << "12 frames of 1/60 s make 0.2 s";
        EXPECT_FALSE(ui().panelDic.contains(kPanel));
    }
}

TEST_F(UIPanelBaseTest, ShownPanelsTakeTheSelectionAndRememberTheCoveredOne) {
    engine::UISystem& selection = engine->ui();
    panel->haveSelected = true;
    // The setup showed the panel before the flag was set. Only this second showing puts it on the
    // stack, hence the size of 1 below.
    panel->Show(false, {});
    EXPECT_EQ(selection.currentSelectedGameObject(), &panel->defaultSelected->gameObject());
    ASSERT_EQ(ui().selectablePanelStack.size(), 1u);

    RecordingPanel* other = Load("OtherPanel");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(ui().selectablePanelStack.size(), 1u) << "a panel without haveSelected stays out";
    EXPECT_EQ(selection.currentSelectedGameObject(), &panel->defaultSelected->gameObject());

    other->haveSelected = true;
    other->Show(false, {});
    // The newcomer stores the control selected until now in the panel it covers, not in itself.
    EXPECT_EQ(panel->lastSelectable, panel->defaultSelected);
    EXPECT_EQ(selection.currentSelectedGameObject(), &other->defaultSelected->gameObject());

    panel->Show(false, {});
    EXPECT_EQ(other->lastSelectable, other->defaultSelected);
    // Panel, other, panel again: showing a panel that is already on the stack adds a second entry
    // for it.
    ASSERT_EQ(ui().selectablePanelStack.size(), 3u) << "panels are never popped";
    EXPECT_EQ(ui().selectablePanelStack[2].get(), panel);
}

TEST_F(UIPanelBaseTest, TheSelectionFrameCoversItsParent) {
    engine::GameObject* raised = nullptr;
    panel->OnSetFrameReturnFrame.Add([&](engine::GameObject* frame) { raised = frame; });
    // Without a target the listener must not receive a frame.
    panel->SetSelectFrame(nullptr);
    EXPECT_EQ(raised, nullptr);

    engine::GameObject& target = panel->defaultSelected->gameObject();
    panel->SetSelectFrame(&target);
    // Reads the member directly, because SelectImageGo() switches the frame off and would spoil
    // the activeSelf check below.
    engine::GameObject* frame = ui().selectImageGo.get();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(raised, frame);
    EXPECT_EQ(frame->parent(), &target);
    EXPECT_TRUE(frame->activeSelf());
    const engine::Rect covered = engine::RectTransform::Ensure(*frame).screenRect();
    const engine::Rect wanted = engine::RectTransform::Ensure(target).screenRect();
    EXPECT_FLOAT_EQ(covered.x, wanted.x);
    EXPECT_FLOAT_EQ(covered.y, wanted.y);
    EXPECT_FLOAT_EQ(covered.width, wanted.width);
    EXPECT_FLOAT_EQ(covered.height, wanted.height);

    // Has to come after the checks on the visible frame, since this call hides it.
    EXPECT_EQ(ui().SelectImageGo(), frame) << "one frame for the whole run";
    EXPECT_FALSE(frame->activeSelf()) << "a read switches it off";
}

}  // namespace
}  // namespace splurge
