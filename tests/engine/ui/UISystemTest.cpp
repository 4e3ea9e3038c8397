/*
 * Drives the UI system through whole engine frames and checks what comes out. The scene's helpers
 * queue mouse, touch or key input and run frames; the tests then read either the event log or the
 * system's own state, such as focus, control names and scene touches. Recorder components on
 * several objects write to one log in the fixture, so the order of events between objects is
 * checked as well as their content. The later tests share a fixed layout of buttons in which some
 * cannot be reached.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Slider.h"

using namespace engine;
using engine::test::UITestScene;

namespace {

// Records every pointer event it gets, prefixed with its name.
struct Recorder : ComponentT<Recorder>,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler {
    // The log is borrowed, not owned: recorders in one test share the fixture's vector, which is
    // what makes a parent's and a child's events comparable in order.
    Recorder(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    std::string name;
    std::vector<std::string>* log;
    void OnPointerEnter(const PointerEventData&) override { log->push_back(name + ".enter"); }
    void OnPointerExit(const PointerEventData&) override { log->push_back(name + ".exit"); }
    void OnPointerDown(const PointerEventData&) override { log->push_back(name + ".down"); }
    void OnPointerUp(const PointerEventData&) override { log->push_back(name + ".up"); }
    void OnPointerClick(const PointerEventData&) override { log->push_back(name + ".click"); }
};

// Takes only the drag interfaces, so a press or click that reaches its object leaves no entry; a
// test can then tell a drag apart from the press that led to it.
struct DragRecorder : ComponentT<DragRecorder>, IBeginDragHandler, IDragHandler, IEndDragHandler {
    explicit DragRecorder(std::vector<std::string>* l) : log(l) {}
    std::vector<std::string>* log;
    // Sum of the deltas of the drag events, which shows whether any movement was lost or counted
    // twice.
    Vector2 moved;
    void OnBeginDrag(const PointerEventData&) override { log->push_back("begin"); }
    void OnDrag(const PointerEventData& e) override {
        log->push_back("drag");
        moved += e.delta;
    }
    void OnEndDrag(const PointerEventData&) override { log->push_back("end"); }
};

class UISystemTest : public UITestScene {
protected:
    std::vector<std::string> log;
    // Returns the entries since the last call and leaves the log empty, so each expectation covers
    // just the steps before it.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

}  // namespace

TEST_F(UISystemTest, EventsGoToTheNearestHandlerAmongTheParents) {
    Image& item = ImageBox("item", {}, {200, 200});
    item.gameObject().AddComponent<Recorder>("item", &log);
    // The icon has no handler of its own, so its events must climb to the item. It covers x from
    // -75 to -25, while "own" covers 25 to 75, and both lie inside the item's -100 to 100.
    Image& icon = ImageBox("icon", {-50, 0}, {50, 50}, &item.gameObject());
    Image& own = ImageBox("own", {50, 0}, {50, 50}, &item.gameObject());
    own.gameObject().AddComponent<Recorder>("own", &log);

    // Inside the item but outside both children, so the item itself is hit.
    MoveMouse(Screen({-90, 80}));
    EXPECT_EQ(Take(), std::vector<std::string>{"item.enter"});
    MoveMouse(Screen({-50, 0}));  // onto the icon: still inside the item
    EXPECT_TRUE(Take().empty());
    // pointerEnter holds the object under the pointer, here the icon, and not the parent whose
    // handler got the event.
    EXPECT_EQ(ui.FindPointer(PointerEventData::kMouse)->pointerEnter.get(), &icon.gameObject());

    Click(Screen({-50, 0}));
    EXPECT_EQ(Take(), (std::vector<std::string>{"item.down", "item.up", "item.click"}));

    // The item sends no exit here, because the pointer is still over one of its descendants.
    MoveMouse(Screen({50, 0}));  // the child with its own handler
    EXPECT_EQ(Take(), std::vector<std::string>{"own.enter"});
    Click(Screen({50, 0}));
    EXPECT_EQ(Take(), (std::vector<std::string>{"own.down", "own.up", "own.click"}));

    // Leaving both at once sends the exits from the child up to the parent.
    MoveMouse(Screen({500, 0}));
    EXPECT_EQ(Take(), (std::vector<std::string>{"own.exit", "item.exit"}));
    EXPECT_FALSE(ui.IsPointerOverGameObject());
}

TEST_F(UISystemTest, TouchesEnterOnPressAndExitOnRelease) {
    ImageBox("item", {}, {200, 200}).gameObject().AddComponent<Recorder>("item", &log);
    // A finger does not hover before it lands, so the enter comes in the same frame as the press
    // and ahead of it.
    input.QueueTouch(0, TouchPhase::Began, Screen({}));
    Frames();
    EXPECT_EQ(Take(), (std::vector<std::string>{"item.enter", "item.down"}));
    // The exit must follow the click: the finger is gone after the release and no longer over
    // anything.
    input.QueueTouch(0, TouchPhase::Ended, Screen({}));
    Frames();
    EXPECT_EQ(Take(), (std::vector<std::string>{"item.up", "item.click", "item.exit"}));
}

TEST_F(UISystemTest, DragBeginsPastTheThresholdAndTakesThePressAway) {
    // The strip handles drags and the item on it handles presses, like a scrolling list with
    // buttons. The press lands on the item, and the drag has to find the strip among its parents.
    Image& strip = ImageBox("strip", {}, {800, 200});
    DragRecorder& drag = strip.gameObject().AddComponent<DragRecorder>(&log);
    Image& item = ImageBox("item", {}, {100, 100}, &strip.gameObject());
    item.gameObject().AddComponent<Recorder>("item", &log);

    MouseDown(Screen({}));
    MoveMouse(Screen({-6, 0}));  // within the threshold: no drag yet
    EXPECT_EQ(Take(), (std::vector<std::string>{"item.enter", "item.down"}));
    // 30 pixels from the press is past the threshold. The item gets its up between begin and the
    // first drag, and no click follows later.
    MoveMouse(Screen({-30, 0}));
    EXPECT_EQ(Take(), (std::vector<std::string>{"begin", "item.up", "drag"}));
    MoveMouse(Screen({-30, 0}));  // standing still sends nothing
    MoveMouse(Screen({-50, 0}));
    // The release also moves the pointer by 50, but that frame sends only the end. Had it sent a
    // drag too, the sum below would be 6 instead of -44.
    MouseUp(Screen({0, 0}));  // back over the item, but the press was taken away
    EXPECT_EQ(Take(), (std::vector<std::string>{"drag", "end"}));
    EXPECT_EQ(drag.moved, Vector2(-44, 0));  // each drag carries its frame's move: -24, then -20
}

TEST_F(UISystemTest, APressDropsTheKeyboardFocusButAnInputFieldTakesItForTyping) {
    Button& a = AddButton("A", {-200, 0}, {100, 100});
    GameObject& fieldObject = Box("Field", {200, 0}, {200, 80}).gameObject();
    // The pointer hits graphics, so without an Image the field could not be pressed.
    fieldObject.AddComponent<Image>();
    InputField& field = fieldObject.AddComponent<InputField>();

    // Gives the button the focus first, so that the click has something to drop.
    a.Select();
    Click(Screen({-200, 0}));  // a click is not a focus: the keys never press what was clicked
    EXPECT_EQ(ui.currentSelectedGameObject(), nullptr);
    EXPECT_EQ(ui.focusedControl(), nullptr);

    // Checked between press and release, because the field takes the focus on the press and does
    // not wait for the click.
    MouseDown(Screen({200, 0}));
    EXPECT_EQ(ui.currentSelectedGameObject(), &fieldObject);
    EXPECT_TRUE(field.isFocused());
    MouseUp(Screen({200, 0}));
    Click(Screen({200, 0}));  // pressing the field it types into keeps it
    EXPECT_TRUE(field.isFocused());
    EXPECT_EQ(ui.focusedControl(), &field);
    // There is nothing at this point; a press on empty screen clears the focus too.
    Click(Screen({0, 300}));  // anywhere else ends the edit
    EXPECT_EQ(ui.currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(field.isFocused());
}

TEST_F(UISystemTest, ExplicitNavigationComesFirstAndReturnOrSpaceSubmitsTheFocus) {
    Button& left = AddButton("left", {-200, 0}, {100, 100});
    Button& middle = AddButton("middle", {0, 0}, {100, 100});
    Button& right = AddButton("right", {200, 0}, {100, 100});
    Button& far = AddButton("far", {400, 0}, {100, 100});
    Navigation nav;
    nav.mode = Navigation::Mode::Explicit;
    // Up and down stay unset, so the lookup for them gives null even in explicit mode.
    nav.selectOnLeft = &left;
    nav.selectOnRight = &far;
    middle.SetNavigation(nav);
    EXPECT_EQ(middle.FindSelectableOnLeft(), &left);
    EXPECT_EQ(middle.FindSelectableOnRight(), &far);
    EXPECT_EQ(middle.FindSelectableOnUp(), nullptr);
    // The neighbours are still filled in from above; only the mode changes, and that alone makes
    // the lookup ignore them.
    nav.mode = Navigation::Mode::Automatic;
    left.SetNavigation(nav);
    EXPECT_EQ(left.FindSelectableOnRight(), nullptr);  // only explicit navigation names neighbours

    int clicks = 0;
    far.onClick().AddListener([&] { ++clicks; });
    middle.Select();
    // In reading order the next button would be "right" at 200, so landing on "far" at 400 proves
    // that the explicit link was used.
    PressKey(KeyCode::RightArrow);
    EXPECT_EQ(ui.currentSelectedGameObject(), &far.gameObject()) << "the explicit neighbour, past 'right'";
    // The focus is on "far" now, and each of the two keys presses it once.
    PressKey(KeyCode::Return);
    PressKey(KeyCode::Space);
    EXPECT_EQ(clicks, 2);
    // The focus has to go back to the middle, since the last arrow key moved it to "far".
    middle.Select();
    far.SetInteractable(false);
    PressKey(KeyCode::RightArrow);  // a disabled neighbour gives way to the reading order
    EXPECT_EQ(ui.currentSelectedGameObject(), &right.gameObject());

    // The middle button still names "left" as its neighbour. Once that is destroyed, the lookup
    // must give null and not a dangling pointer.
    scene.Destroy(left.gameObject());
    Frames();
    EXPECT_EQ(middle.FindSelectableOnLeft(), nullptr);
}

TEST_F(UISystemTest, ScriptsFindActiveInteractableControlsByName) {
    Button& start = AddButton("Start", {-300, 0}, {100, 50});
    Button& locked = AddButton("Locked", {0, 0}, {100, 50});
    // Three ways to drop out of the list follow: the control's own flag, an inactive object, and a
    // group above it that is not interactable.
    locked.SetInteractable(false);
    Button& hidden = AddButton("Hidden", {300, 0}, {100, 50});
    hidden.gameObject().SetActive(false);
    RectTransform& group = Box("group", {}, {10, 10});
    group.gameObject().AddComponent<CanvasGroup>().SetInteractable(false);
    AddButton("InGroup", {0, 200}, {100, 50}, &group.gameObject());
    AddButton("Start", {0, -200}, {100, 50});  // a later twin draws on top
    GameObject& field = Box("Field", {300, 300}, {200, 50}).gameObject();
    field.AddComponent<Image>();
    field.AddComponent<InputField>();

    // The order is that of creation, not reading order: the field is the highest on the screen and
    // still comes last.
    EXPECT_EQ(ui.ControlNames(), (std::vector<std::string>{"Start", "Start", "Field"}));
    // Of two controls with one name, the later one is returned, which is the one drawn on top.
    Selectable* found = ui.FindControl("Start");
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found, &start);
    EXPECT_EQ(UISystem::ScreenCenter(*found), Screen({0, -200}));
    EXPECT_EQ(ui.FindControl("Locked"), nullptr);
    EXPECT_EQ(ui.FindControl("Hidden"), nullptr);
    EXPECT_EQ(ui.FindControl("InGroup"), nullptr);

    int clicks = 0;
    // The cast is valid because both objects called "Start" were made as buttons; FindControl
    // itself promises only a Selectable.
    static_cast<Button*>(found)->onClick().AddListener([&] { ++clicks; });
    Click(UISystem::ScreenCenter(*found));
    EXPECT_EQ(clicks, 1);
}

namespace {

// A grid of buttons, some of which a pointer cannot reach: one under a lid, one off the screen, one
// that takes no focus, and a slider.
class UIFocusTest : public UITestScene {
protected:
    // These members create their objects in declaration order, which is also the drawing order.
    // The lid must stay after the covered button, or it would no longer lie on top of it.
    Button& topLeft = AddButton("topLeft", {-300, 300}, {200, 100});
    Button& topRight = AddButton("topRight", {300, 310}, {200, 100});  // a little higher: same row
    Button& below = AddButton("below", {0, 0}, {200, 100});
    Button& covered = AddButton("covered", {-300, 0}, {200, 100});
    // Covers x from -450 to -150 and y from -100 to 100, so the whole covered button, from -400 to
    // -200 and -50 to 50, is beneath it.
    Image& lid = ImageBox("lid", {-300, 0}, {300, 200});
    Button& noFocus = AddButton("noFocus", {300, 0}, {200, 100});
    // Its centre is at screen x 960 + 1200 = 2160, past the right edge at 1920.
    Button& outside = AddButton("outside", {1200, 0}, {200, 100});

    void SetUp() override {
        Navigation none;
        // This removes the button from keyboard navigation only; scripts still find it by name.
        none.mode = Navigation::Mode::None;
        noFocus.SetNavigation(none);
    }
    // Gives a readable name for failure messages, with "none" for no focus; no object in these
    // tests may bear that name.
    std::string Focused() const {
        const Selectable* s = ui.focusedControl();
        return s ? s->gameObject().name() : "none";
    }
};

}  // namespace

TEST_F(UIFocusTest, OnlyWhatAPointerReachesIsAControlForScriptsAndKeys) {
    // noFocus is listed although the keys skip it, while the covered and the outside button are
    // missing for both.
    EXPECT_EQ(ui.ControlNames(), (std::vector<std::string>{"topLeft", "topRight", "below", "noFocus"}));
    EXPECT_EQ(ui.WhyUnreachable(topLeft), "");
    // The point tested is the button's centre: 960 - 300 = 660 across and 540 up.
    EXPECT_EQ(ui.WhyUnreachable(covered), "'covered' is covered at (660, 540) by 'lid'");
    EXPECT_EQ(ui.WhyUnreachable(outside),
              "'outside' is off the screen: (2160, 540) lies outside its 1920x1080 pixels");
    // One side of zero is enough to leave nothing to hit. The size is restored afterwards so that
    // the steps below start from the normal layout.
    below.rectTransform().SetSizeDelta({0, 100});
    EXPECT_EQ(ui.WhyUnreachable(below), "'below' has no size on the screen");
    below.rectTransform().SetSizeDelta({200, 100});
    // With the lid no longer a target, the button's own image is next; turning that off as well
    // leaves nothing at the point to take the ray.
    lid.SetRaycastTarget(false);
    covered.gameObject().GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(ui.WhyUnreachable(covered),
              "nothing at (660, 540) takes the pointer: 'covered' is not a ray target");
    covered.gameObject().GetComponent<Image>()->SetRaycastTarget(true);
    // A label on a button is the button's.
    ImageBox("label", {0, 0}, {100, 50}, &covered.gameObject());
    // The label is hit first, but as a child of the button it does not count as covering it.
    EXPECT_EQ(ui.WhyUnreachable(covered), "");
    lid.SetRaycastTarget(true);
    // The cap is drawn over its parent, the lid, so it is the object hit. The message names both,
    // which helps to find a small part of a larger panel.
    ImageBox("cap", {0, 0}, {50, 50}, &lid.gameObject());
    EXPECT_EQ(ui.WhyUnreachable(covered), "'covered' is covered at (660, 540) by 'cap' in 'lid'");
}

TEST_F(UIFocusTest, TabAndArrowsMoveTheFocusInReadingOrderAndReturnPressesIt) {
    int pressed = 0;
    below.onClick().AddListener([&] { ++pressed; });
    // Without a focus, Return must press nothing.
    PressKey(KeyCode::Return);
    EXPECT_EQ(Focused(), "none");
    // With no focus, Tab starts at the first control. The full order here is topLeft, topRight,
    // below.
    PressKey(KeyCode::Tab);
    EXPECT_EQ(Focused(), "topLeft");
    PressKey(KeyCode::Tab);
    EXPECT_EQ(Focused(), "topRight") << "the same row, read from the left";
    // The button straight beneath is noFocus, so the focus goes on to the next control in the
    // order.
    PressKey(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "below") << "the covered, outside and unfocusable controls are passed over";
    PressKey(KeyCode::Tab);
    EXPECT_EQ(Focused(), "topLeft") << "round again";
    // Shift reverses the direction, so from the first control the focus wraps to the last.
    PressKey(KeyCode::Tab, true);
    EXPECT_EQ(Focused(), "below");
    PressKey(KeyCode::Space);
    EXPECT_EQ(pressed, 1);
    // Up steps back in the reading order; topLeft is just as far to the side, but topRight is the
    // one before "below".
    PressKey(KeyCode::UpArrow);
    EXPECT_EQ(Focused(), "topRight");
    PressKey(KeyCode::LeftArrow);
    EXPECT_EQ(Focused(), "topLeft");

    // A control that gets covered loses the focus; the keys then start again from the first.
    ImageBox("sheet", {0, 0}, {1920, 1080});
    // No frame runs after the sheet appears, so the focus must already read as lost when it is
    // asked for.
    EXPECT_EQ(Focused(), "none");
    PressKey(KeyCode::Return);
    EXPECT_EQ(pressed, 1);
}

TEST_F(UIFocusTest, LeftAndRightStepAFocusedSlider) {
    GameObject& track = Box("volume", {0, -300}, {400, 40}).gameObject();
    track.AddComponent<Image>();
    Slider& slider = track.AddComponent<Slider>();
    std::vector<float> released;
    // Counts finished changes, the same event that a listener would use to store a setting.
    slider.onRelease().AddListener([&](float v) { released.push_back(v); });
    slider.Select();
    PressKey(KeyCode::RightArrow);
    PressKey(KeyCode::RightArrow);
    PressKey(KeyCode::LeftArrow);
    // Two steps right and one left leave a single step of 0.1.
    EXPECT_FLOAT_EQ(slider.value(), 0.1f);
    EXPECT_EQ(released.size(), 3u) << "each step is a whole change";
    // The slider is the lowest control and so the last in reading order; going down from it wraps
    // to the first.
    PressKey(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "topLeft") << "up and down still move the focus";
}

TEST_F(UIFocusTest, AMousePressOnNoGraphicIsTheScenesFingerAndOnAControlOnlyTheControls) {
    int clicks = 0;
    below.onClick().AddListener([&] { ++clicks; });
    Click(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(input.sceneTouches().empty()) << "a press on a control is the interface's alone";

    // No graphic lies here, so the mouse press goes to the scene as finger 0.
    MouseDown(Screen({700, -400}));
    // This has to be an assertion that stops the test, as the next lines index into the list.
    ASSERT_EQ(input.sceneTouches().size(), 1u);
    EXPECT_EQ(input.sceneTouches()[0].fingerId, 0);
    EXPECT_EQ(input.sceneTouches()[0].phase, TouchPhase::Began);
    MoveMouse(Screen({710, -400}));
    ASSERT_EQ(input.sceneTouches().size(), 1u);
    EXPECT_EQ(input.sceneTouches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.sceneTouches()[0].deltaPosition, Vector2(10, 0));
    // A frame without new input keeps the held finger in the list but changes its phase.
    Frames();
    EXPECT_EQ(input.sceneTouches()[0].phase, TouchPhase::Stationary);
    MouseUp(Screen({710, -400}));
    ASSERT_EQ(input.sceneTouches().size(), 1u);
    EXPECT_EQ(input.sceneTouches()[0].phase, TouchPhase::Ended);
    // The ended touch is reported for exactly one frame and then removed.
    Frames();
    EXPECT_TRUE(input.sceneTouches().empty());

    // A real finger coming down takes the scene from the mouse.
    MouseDown(Screen({700, -400}));
    // The mouse button is still held, so both are listed in this frame: the mouse's touch as
    // cancelled, the real finger after it.
    input.QueueTouch(3, TouchPhase::Began, Screen({-700, -400}));
    Frames();
    ASSERT_EQ(input.sceneTouches().size(), 2u);
    EXPECT_EQ(input.sceneTouches()[0].phase, TouchPhase::Canceled);
    EXPECT_EQ(input.sceneTouches()[1].fingerId, 3);
    // The mouse lost its touch when the finger landed, so letting go of the button adds no ended
    // touch; only finger 3 remains.
    MouseUp(Screen({700, -400}));
    ASSERT_EQ(input.sceneTouches().size(), 1u);
    EXPECT_EQ(input.sceneTouches()[0].fingerId, 3);
}
