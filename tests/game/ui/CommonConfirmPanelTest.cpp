/*
 * Drives the confirmation panel through the UI manager and checks which buttons it shows, what a
 * click does, how the shown buttons are linked for navigation, and what happens when it is
 * requested again while closing. Open requests the panel by name, lets the test open buttons
 * inside the show callback and runs one frame before fetching the panel. Setting reaches a button
 * whether it is shown or not, while ShownButtons asks the UI system which ones are on screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "game/ui/CommonConfirmPanel.h"
#include "game/ui/UIManager.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

namespace splurge {
namespace {

using Type = CommonConfirmPanel::ButtonType;
using Names = std::vector<std::string>;

// Used for lookup only; the order on screen differs, with WrongButton coming first.
const Names kButtonNames = {"BlueButton1", "BlueButton2", "RedButton1",
                            "RedButton2",  "RightButton", "WrongButton"};

class CommonConfirmPanelTest : public testing::GameFixture {
protected:
    // Requests the panel with `message`; `open` runs in the callback, as callers open their buttons.
    CommonConfirmPanel* Open(const std::string& message, std::function<void(CommonConfirmPanel&)> open = {}) {
        ctx().uiManager->ShowUIPanel("CommonConfirmPanel",
                                     [open](UIPanelBase& p) {
                                         // Calling an empty std::function would throw, and tests
                                         // that open no button pass none.
                                         if (open) open(static_cast<CommonConfirmPanel&>(p));
                                     },
                                     {message});
        Frames(1);
        return ctx().uiManager->GetUIPanel<CommonConfirmPanel>("CommonConfirmPanel");
    }
    // A button by its object name, shown or not.
    static ButtonSetting& Setting(CommonConfirmPanel& p, const std::string& name) {
        // The buttons share one parent, so walking the children of redButton1's parent also finds
        // the hidden ones.
        for (const auto& child : p.redButton1->transform().parent()->gameObject().children())
            if (child->name() == name) return *child->GetComponent<ButtonSetting>();
        throw std::runtime_error("no button " + name);
    }
    // Keeps the order in which the UI system lists its controls, so the comparisons check the
    // order of the buttons as well as their presence.
    Names ShownButtons() {
        Names shown;
        for (const std::string& name : engine->ui().ControlNames())
            if (std::find(kButtonNames.begin(), kButtonNames.end(), name) != kButtonNames.end())
                shown.push_back(name);
        return shown;
    }
};

TEST_F(CommonConfirmPanelTest, ShowHidesEveryButtonUntilTheCallerOpensIt) {
    CommonConfirmPanel* panel = Open("第一条", [](CommonConfirmPanel& p) {
        p.OpenButton(Type::RightButton, "", nullptr);
        p.OpenButton(Type::RedButton1, "好", nullptr);
    });
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text->text(), "第一条");
    EXPECT_EQ(ShownButtons(), (Names{"RedButton1", "RightButton"}));
    EXPECT_EQ(panel->redButton1->text->text(), "好");

    // Shown again without opening anything: no button, so no way to close it by a click.
    EXPECT_EQ(Open("第二条"), panel);
    EXPECT_EQ(panel->text->text(), "第二条");
    EXPECT_EQ(ShownButtons(), Names{});
}

TEST_F(CommonConfirmPanelTest, AClickClosesThePanelFirstThenRunsTheCallersAction) {
    std::size_t tweensWhenActionRan = 0;
    int actions = 0;
    CommonConfirmPanel* panel = Open("确定？", [&](CommonConfirmPanel& p) {
        // The action is stored and runs at the later press, so the locals it captures by reference
        // have to live until then.
        p.OpenButton(Type::RightButton, "", [&] {
            ++actions;
            tweensWhenActionRan = engine::TweenManager::Current().ActiveCount();
        });
    });
    ASSERT_NE(panel, nullptr);
    // The handle turns false once the panel is destroyed, whereas the raw pointer would dangle and
    // must not be used after that.
    engine::Handle<CommonConfirmPanel> handle(panel);
    Seconds(0.5);  // the opening animation is over
    // Taken after the opening animation, so that the difference seen by the action counts just the
    // tweens started by closing.
    const std::size_t idle = engine::TweenManager::Current().ActiveCount();

    panel->rightButton->button->Press();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(tweensWhenActionRan, idle + 2) << "the closing fade and scale had started";
    // At 60 frames a second the 0.2 s closing takes 12 frames: after 11 the panel still exists,
    // and the next one ends it.
    Frames(11);
    EXPECT_TRUE(handle);
    Frames(1);
    EXPECT_FALSE(handle) << "destroyed when the 0.2 s closing animation ends";
    EXPECT_FALSE(ctx().uiManager->panelDic.contains("CommonConfirmPanel"));
}

TEST_F(CommonConfirmPanelTest, OpeningATypeTwiceAddsTheActionTwice) {
    int actions = 0;
    CommonConfirmPanel* panel = Open("两次", [&](CommonConfirmPanel& p) {
        p.OpenButton(Type::BlueButton1, "一", [&] { ++actions; });
        p.OpenButton(Type::BlueButton1, "二", [&] { ++actions; });
    });
    ASSERT_NE(panel, nullptr);
    // The second label replaces the first, but the first action stays attached, so a single press
    // counts 2.
    EXPECT_EQ(panel->blueButton1->text->text(), "二");
    panel->blueButton1->button->Press();
    EXPECT_EQ(actions, 2);
}

TEST_F(CommonConfirmPanelTest, AnUnknownTypeIsLoggedAndOpensNothing) {
    testsupport::LogCapture log;
    CommonConfirmPanel* panel = Open("?");
    ASSERT_NE(panel, nullptr);
    panel->OpenButton(Type::WrongButton, "", nullptr);
    panel->OpenButton(Type::RightButton, "", nullptr);
    // The chain of the two shown buttons is rebuilt by the failing call too.
    panel->wrongButton->button->SetNavigation({});
    EXPECT_EQ(panel->OpenButton(static_cast<Type>(6), "六", nullptr), nullptr);
    const auto lines = log.lines();
    // Other lines may be captured too, so the search asks for one that has both the error type and
    // this text.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) {
        return l.type == engine::LogType::Error && l.text == "缺少对应的buttonType!";
    }));
    Frames(1);  // the row lays the buttons opened outside the show out side by side
    EXPECT_EQ(ShownButtons(), (Names{"WrongButton", "RightButton"}));
    EXPECT_EQ(panel->wrongButton->button->navigation().selectOnRight.get(), panel->rightButton->button.get());
}

// Opening buttons links the shown ones left and right by their place in the row, not by the order
// of the calls. Opening Right, Wrong and Blue2 gives Wrong, Blue2, Right: Blue2 gets Wrong on its
// left and Right on its right, while the outer sides of the two end buttons keep what they had.
TEST_F(CommonConfirmPanelTest, ShownButtonsAreChainedLeftAndRightInTheirOrder) {
    struct Case {
        std::vector<Type> open;
        Names chain;  // the shown buttons in sibling order; fewer than two are left alone
    };
    const Case cases[] = {
        {{Type::RightButton}, {}},
        {{Type::RedButton2, Type::BlueButton1}, {"BlueButton1", "RedButton2"}},
        {{Type::RightButton, Type::WrongButton, Type::BlueButton2},
         {"WrongButton", "BlueButton2", "RightButton"}},
        {{Type::BlueButton1, Type::BlueButton2, Type::RedButton1, Type::RedButton2, Type::RightButton,
          Type::WrongButton},
         {"WrongButton", "BlueButton1", "BlueButton2", "RedButton1", "RedButton2", "RightButton"}},
    };
    // Stands outside the panel, so a neighbour that still equals the sentinel is one the chaining
    // did not touch.
    engine::GameObject& outside = engine->scene().CreateGameObject("Outside");
    engine::Selectable& sentinel = outside.AddComponent<engine::Button>();
    // The panel stays open from case to case; showing it again hides the buttons of the case
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open.size());
        CommonConfirmPanel* panel = Open("导航", [&](CommonConfirmPanel& p) {
            // Earlier neighbours everywhere, to see which ones the chain keeps.
            for (const std::string& name : kButtonNames) {
                engine::Navigation nav{engine::Navigation::Mode::Explicit, sentinel, sentinel, sentinel,
                                       sentinel};
                Setting(p, name).button->SetNavigation(nav);
            }
            // Must follow the loop above, since each call links the buttons and the sentinels
            // would otherwise overwrite those links.
            for (Type t : c.open) p.OpenButton(t, "", nullptr);
        });
        ASSERT_NE(panel, nullptr);
        for (const std::string& name : kButtonNames) {
            const engine::Navigation& nav = Setting(*panel, name).button->navigation();
            auto at = std::find(c.chain.begin(), c.chain.end(), name);
            // The sentinel is the expected value unless the chain has a neighbour on that side;
            // hidden buttons and a lone shown one keep it on both.
            engine::Selectable* left = &sentinel;
            engine::Selectable* right = &sentinel;
            if (at != c.chain.end()) {
                if (at != c.chain.begin()) left = Setting(*panel, *(at - 1)).button.get();
                if (at + 1 != c.chain.end()) right = Setting(*panel, *(at + 1)).button.get();
            }
            EXPECT_EQ(nav.mode, engine::Navigation::Mode::Explicit) << name;
            EXPECT_EQ(nav.selectOnLeft.get(), left) << name;
            EXPECT_EQ(nav.selectOnRight.get(), right) << name;
            EXPECT_EQ(nav.selectOnUp.get(), &sentinel) << name;
            EXPECT_EQ(nav.selectOnDown.get(), &sentinel) << name;
        }
    }
}

TEST_F(CommonConfirmPanelTest, ShownAgainWhileClosingItStaysOpen) {
    CommonConfirmPanel* panel =
        Open("一", [](CommonConfirmPanel& p) { p.OpenButton(Type::WrongButton, "", nullptr); });
    ASSERT_NE(panel, nullptr);
    Seconds(0.5);
    panel->wrongButton->button->Press();
    // Five of the closing animation's 12 frames, so the second request arrives while the panel is
    // fading and shrinking.
    Frames(5);
    EXPECT_EQ(Open("二", [](CommonConfirmPanel& p) { p.OpenButton(Type::RightButton, "", nullptr); }), panel);
    // Far longer than the 0.2 s closing, so an animation that was not cancelled would have
    // destroyed the panel by now.
    Seconds(1);
    ASSERT_EQ(ctx().uiManager->GetUIPanel<CommonConfirmPanel>("CommonConfirmPanel"), panel);
    EXPECT_TRUE(panel->IsOpen());
    // A full scale shows that the interrupted closing did not leave the content partly shrunk.
    EXPECT_FLOAT_EQ(panel->contentForTween->localScale().x, 1);
    EXPECT_EQ(ShownButtons(), Names{"RightButton"});
}

}  // namespace
}  // namespace splurge
