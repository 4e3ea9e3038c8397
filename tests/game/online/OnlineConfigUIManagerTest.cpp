/*
 * Exercises how the module opens panels by name, stacks them and closes them. Opening creates a
 * new copy under the module's canvas, appends it to the stack and passes it to a callback; the
 * last entry is the top. Closing takes the panel's own entry off the stack at once, while the
 * object itself is gone only after a frame. Tests that run a frame after closing therefore watch
 * the panel through a handle.
 */
#include <gtest/gtest.h>

#include "game/online/CheckVersionUpdatePanel.h"
#include "game/online/DownloadHandler.h"
#include "game/online/OnlineConfigUIManager.h"
#include "online/OnlineTestSupport.h"

namespace splurge::testing {
namespace {

using engine::LogType;
using OnlineConfigMng::CheckVersionUpdatePanel;
using OnlineConfigMng::OnlineConfigPanelBase;

class OnlineConfigUIManagerTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        StartRoot();
        // Lines logged while the root starts are dropped, since a test below compares the complete
        // list of errors.
        log.Clear();
    }
    // Opens a panel and returns it (null when none opened).
    OnlineConfigPanelBase* Open(const std::string& name) {
        // The callback writes to this local by reference, which works because ShowUIPanel calls it
        // before returning. It stays null when the name has no template.
        OnlineConfigPanelBase* opened = nullptr;
        root()->uiManager->ShowUIPanel(name, [&](OnlineConfigPanelBase& p) { opened = &p; });
        return opened;
    }
    std::vector<OnlineConfigPanelBase*> Stack() {
        std::vector<OnlineConfigPanelBase*> out;
        for (auto& p : stack()) out.push_back(p.get());
        return out;
    }
};

TEST_F(OnlineConfigUIManagerTest, PanelsAreNewCopiesUnderTheModulesCanvas) {
    OnlineConfigPanelBase* first = Open("CheckVersionUpdatePanel");
    OnlineConfigPanelBase* second = Open("CheckVersionUpdatePanel");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second) << "opening a name twice gives two panels";
    EXPECT_EQ(Stack(), (std::vector<OnlineConfigPanelBase*>{first, second}));
    EXPECT_EQ(first->transform().parent(), &root()->onlineConfigCanvas->transform());
    EXPECT_TRUE(first->gameObject().activeInHierarchy());
    EXPECT_GT(root()->onlineConfigCanvas->sortOrder(), 0) << "drawn above the game's interface";
    EXPECT_NE(root()->downloadHandler.get(), nullptr);
    EXPECT_EQ(&root()->downloadHandler->gameObject(), &root()->onlineConfigCanvas->gameObject());
}

TEST_F(OnlineConfigUIManagerTest, ANameWithoutATemplateLogsAndCallsNothing) {
    EXPECT_EQ(Open("Nope"), nullptr);
    EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"无法加载Nope面板，检查panelName的拼写！"});
    EXPECT_TRUE(stack().empty());
}

TEST_F(OnlineConfigUIManagerTest, ReopeningANameAfterClosingTheFirstGivesAWorkingPanel) {
    engine::Handle<OnlineConfigPanelBase> first = Open("CheckVersionUpdatePanel");
    first->Close();
    Frames(1);
    EXPECT_FALSE(first);
    // A panel of another type would make the cast null and the handle empty, which the assertion
    // below catches.
    engine::Handle<CheckVersionUpdatePanel> second =
        dynamic_cast<CheckVersionUpdatePanel*>(Open("CheckVersionUpdatePanel"));
    ASSERT_TRUE(second);
    EXPECT_EQ(Stack(), std::vector<OnlineConfigPanelBase*>{second.get()});
    second->SetParams(false, "notes");
    second->btn_DontUpdate->Press();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(stack().empty());
}

TEST_F(OnlineConfigUIManagerTest, ClosingAPanelBelowTheTopKeepsThePanelsAboveIt) {
    OnlineConfigPanelBase* bottom = Open("CheckVersionUpdatePanel");
    OnlineConfigPanelBase* middle = Open("MultiAppRecommend_ListPanel");
    OnlineConfigPanelBase* top = Open("MultiAppRecommend_FloatingPanel");
    middle->Close();
    EXPECT_EQ(Stack(), (std::vector<OnlineConfigPanelBase*>{bottom, top}));
    // No frame has run since the first close, so `middle` still points to a live object. Close
    // must look for its own entry: simply removing the last one would take `top` off the stack.
    middle->Close();  // a second close in the same frame finds no entry of its own
    EXPECT_EQ(Stack(), (std::vector<OnlineConfigPanelBase*>{bottom, top}));
    Frames(1);
    top->Close();
    EXPECT_EQ(Stack(), std::vector<OnlineConfigPanelBase*>{bottom});
}

}  // namespace
}  // namespace splurge::testing
