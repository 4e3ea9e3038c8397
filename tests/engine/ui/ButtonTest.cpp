/*
 * Checks when a button runs its click actions and in which order. The fixture makes two buttons
 * that log their own letter; tests drive them with mouse, touches or a direct Press and compare
 * the log. A click by pointer takes a press and a release on the same button, which must still be
 * usable at the release. Press needs no pointer but does nothing on a button that is switched off.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::test::UITestScene;

namespace {

// A target for bound click actions.
struct Panel : ComponentT<Panel> {
    std::vector<std::string>* log = nullptr;
    void Close() { log->push_back("close"); }
};

class ButtonTest : public UITestScene {
protected:
    Button& a = AddButton("A", {-200, 0}, {100, 100});
    Button& b = AddButton("B", {200, 0}, {100, 100});
    std::vector<std::string> log;

    void SetUp() override {
        a.onClick().AddListener([this] { log.push_back("A"); });
        b.onClick().AddListener([this] { log.push_back("B"); });
    }
};

}  // namespace

TEST_F(ButtonTest, ClickActionsRunInTheOrderAdded) {
    Panel& panel = scene.CreateGameObject("panel").AddComponent<Panel>();
    panel.log = &log;
    a.onClick().AddListener(panel, &Panel::Close);
    a.onClick().AddListener([this] { log.push_back("last"); });

    Click(Screen({-200, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"A", "close", "last"}));

    log.clear();
    scene.Destroy(panel.gameObject());  // a bound action goes with its target
    // The destroyed panel is gone after this frame, and its action with it; two of the three
    // listeners remain.
    Frames();
    EXPECT_EQ(a.onClick().listenerCount(), 2u);
    a.Press();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "last"}));

    log.clear();
    a.onClick().RemoveAllListeners();
    a.Press();
    EXPECT_TRUE(log.empty());
}

TEST_F(ButtonTest, ClickNeedsPressAndReleaseOverTheSameControl) {
    // The label covers the middle of A and takes the hit there, yet the click has to reach the
    // button that is its parent.
    Text& label = Box("label", {}, {60, 30}, &a.gameObject()).gameObject().AddComponent<Text>("ok");
    struct Case {
        const char* name;
        Vector2 down, up;
        std::vector<std::string> clicks;
    };
    // A reaches from -250 to -150 in x and B from 150 to 250, so x = 0 hits neither. The point
    // (-160, 45) lies within A's half size of 50 but outside the label's 30 by 15.
    const std::vector<Case> cases = {
        {"down and up on A", {-200, 0}, {-230, 30}, {"A"}},
        {"down on A, up on B", {-200, 0}, {200, 0}, {}},
        {"down on B, up on A", {200, 0}, {-200, 0}, {}},
        {"down outside, up on A", {0, 0}, {-200, 0}, {}},
        {"down on A's label, up on A's edge", {-200, 0}, {-160, 45}, {"A"}},
        {"down on A, up outside", {-200, 0}, {0, 300}, {}},
    };
    ASSERT_EQ(ui.Raycast(Screen({-200, 0})), &label.gameObject());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        MouseDown(Screen(c.down));
        EXPECT_TRUE(log.empty());  // nothing happens on the press itself
        MouseUp(Screen(c.up));
        EXPECT_EQ(log, c.clicks);
    }
}

TEST_F(ButtonTest, ControlsThatCannotBeUsedDoNotClick) {
    RectTransform& group = Box("group", {}, {1920, 1080});
    CanvasGroup& canvasGroup = group.gameObject().AddComponent<CanvasGroup>();
    // Puts a level between the group and C, so that switching off has to reach deeper than direct
    // children.
    RectTransform& inner = Box("inner", {}, {1920, 1080}, &group.gameObject());
    Button& c = AddButton("C", {0, 200}, {100, 100}, &inner.gameObject());
    c.onClick().AddListener([this] { log.push_back("C"); });

    a.SetInteractable(false);
    Click(Screen({-200, 0}));
    EXPECT_TRUE(log.empty());
    a.Press();  // scripts obey the same rule
    EXPECT_TRUE(log.empty());

    canvasGroup.SetInteractable(false);  // the group's controls, also nested ones
    EXPECT_FALSE(c.IsInteractable());
    Click(Screen({0, 200}));
    EXPECT_TRUE(log.empty());
    canvasGroup.SetInteractable(true);
    Click(Screen({0, 200}));
    EXPECT_EQ(log, std::vector<std::string>{"C"});

    log.clear();
    MouseDown(Screen({200, 0}));
    b.SetInteractable(false);  // switched off while held
    MouseUp(Screen({200, 0}));
    EXPECT_TRUE(log.empty());
}

TEST_F(ButtonTest, EachFingerIsItsOwnPointer) {
    input.SetSimulateMouseWithTouches(true);  // the simulated mouse must not click a second time
    input.QueueTouch(1, TouchPhase::Began, Screen({-200, 0}));
    input.QueueTouch(2, TouchPhase::Began, Screen({200, 0}));
    Frames();
    // Moves 10 units each way but stays on B, so the release still counts as a click.
    input.QueueTouch(2, TouchPhase::Moved, Screen({210, 10}));
    Frames();
    input.QueueTouch(2, TouchPhase::Ended, Screen({210, 10}));
    Frames();
    input.QueueTouch(1, TouchPhase::Ended, Screen({-200, 0}));
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"B", "A"}));

    log.clear();
    input.QueueTouch(3, TouchPhase::Began, Screen({-200, 0}));
    Frames();
    input.QueueTouch(3, TouchPhase::Canceled, Screen({-200, 0}));
    Frames(2);
    EXPECT_TRUE(log.empty());  // a cancelled touch never clicks
    EXPECT_EQ(ui.FindPointer(3), nullptr);
}

TEST_F(ButtonTest, ActionsMayChangeTheActionsWhileRunning) {
    // Gets its value only after the first listener is added, which is why that one captures it by
    // reference.
    EventToken second = 0;
    a.onClick().RemoveAllListeners();
    a.onClick().AddListener([&] {
        log.push_back("first");
        a.onClick().RemoveListener(second);
        a.onClick().AddListener([&] { log.push_back("added"); });
    });
    second = a.onClick().AddListener([&] { log.push_back("second"); });
    // The second action is removed before its turn, and the new one does not join a run already
    // under way.
    a.Press();
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    log.clear();
    // The first action adds one more listener here, which again waits for the next press; hence
    // "added" is logged once.
    a.Press();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}
