#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"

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
    Recorder(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    std::string name;
    std::vector<std::string>* log;
    void OnPointerEnter(const PointerEventData&) override { log->push_back(name + ".enter"); }
    void OnPointerExit(const PointerEventData&) override { log->push_back(name + ".exit"); }
    void OnPointerDown(const PointerEventData&) override { log->push_back(name + ".down"); }
    void OnPointerUp(const PointerEventData&) override { log->push_back(name + ".up"); }
    void OnPointerClick(const PointerEventData&) override { log->push_back(name + ".click"); }
};

struct DragRecorder : ComponentT<DragRecorder>, IBeginDragHandler, IDragHandler, IEndDragHandler {
    explicit DragRecorder(std::vector<std::string>* l) : log(l) {}
    std::vector<std::string>* log;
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
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

}  // namespace

TEST_F(UISystemTest, EventsGoToTheNearestHandlerAmongTheParents) {
    Image& item = ImageBox("item", {}, {200, 200});
    item.gameObject().AddComponent<Recorder>("item", &log);
    Image& icon = ImageBox("icon", {-50, 0}, {50, 50}, &item.gameObject());
    Image& own = ImageBox("own", {50, 0}, {50, 50}, &item.gameObject());
    own.gameObject().AddComponent<Recorder>("own", &log);

    MoveMouse(Screen({-90, 80}));
    EXPECT_EQ(Take(), std::vector<std::string>{"item.enter"});
    MoveMouse(Screen({-50, 0}));  // onto the icon: still inside the item
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(ui.FindPointer(PointerEventData::kMouse)->pointerEnter.get(), &icon.gameObject());

    Click(Screen({-50, 0}));
    EXPECT_EQ(Take(), (std::vector<std::string>{"item.down", "item.up", "item.click"}));

    MoveMouse(Screen({50, 0}));  // the child with its own handler
    EXPECT_EQ(Take(), std::vector<std::string>{"own.enter"});
    Click(Screen({50, 0}));
    EXPECT_EQ(Take(), (std::vector<std::string>{"own.down", "own.up", "own.click"}));

    MoveMouse(Screen({500, 0}));
    EXPECT_EQ(Take(), (std::vector<std::string>{"own.exit", "item.exit"}));
    EXPECT_FALSE(ui.IsPointerOverGameObject());
}

TEST_F(UISystemTest, TouchesEnterOnPressAndExitOnRelease) {
    ImageBox("item", {}, {200, 200}).gameObject().AddComponent<Recorder>("item", &log);
    input.QueueTouch(0, TouchPhase::Began, Screen({}));
    Frames();
    EXPECT_EQ(Take(), (std::vector<std::string>{"item.enter", "item.down"}));
    input.QueueTouch(0, TouchPhase::Ended, Screen({}));
    Frames();
    EXPECT_EQ(Take(), (std::vector<std::string>{"item.up", "item.click", "item.exit"}));
}

TEST_F(UISystemTest, DragBeginsPastTheThresholdAndTakesThePressAway) {
    Image& strip = ImageBox("strip", {}, {800, 200});
    DragRecorder& drag = strip.gameObject().AddComponent<DragRecorder>(&log);
    Image& item = ImageBox("item", {}, {100, 100}, &strip.gameObject());
    item.gameObject().AddComponent<Recorder>("item", &log);

    MouseDown(Screen({}));
    MoveMouse(Screen({-6, 0}));  // within the threshold: no drag yet
    EXPECT_EQ(Take(), (std::vector<std::string>{"item.enter", "item.down"}));
    MoveMouse(Screen({-30, 0}));
    EXPECT_EQ(Take(), (std::vector<std::string>{"begin", "item.up", "drag"}));
    MoveMouse(Screen({-30, 0}));  // standing still sends nothing
    MoveMouse(Screen({-50, 0}));
    MouseUp(Screen({0, 0}));  // back over the item, but the press was taken away
    EXPECT_EQ(Take(), (std::vector<std::string>{"drag", "end"}));
    EXPECT_EQ(drag.moved, Vector2(-44, 0));  // each drag carries its frame's move: -24, then -20
}

TEST_F(UISystemTest, PressSelectsAControlAndPressElsewhereDeselects) {
    Button& a = AddButton("A", {-200, 0}, {100, 100});
    Button& b = AddButton("B", {200, 0}, {100, 100});
    ImageBox("background", {0, 300}, {400, 100});

    MouseDown(Screen({-200, 0}));
    EXPECT_EQ(ui.currentSelectedGameObject(), &a.gameObject());
    EXPECT_TRUE(a.IsSelected());
    MouseUp(Screen({-200, 0}));
    EXPECT_EQ(ui.currentSelectedGameObject(), &a.gameObject());  // it stays selected

    Navigation none;
    none.mode = Navigation::Mode::None;
    b.SetNavigation(none);
    Click(Screen({200, 0}));  // not selectable: the old selection goes all the same
    EXPECT_EQ(ui.currentSelectedGameObject(), nullptr);

    a.Select();
    Click(Screen({0, 300}));  // not a control
    EXPECT_EQ(ui.currentSelectedGameObject(), nullptr);
    a.Select();
    a.SetInteractable(false);
    Click(Screen({-200, 0}));  // pressing the selected control itself keeps it
    EXPECT_EQ(ui.currentSelectedGameObject(), &a.gameObject());
}

TEST_F(UISystemTest, ArrowKeysFollowExplicitNavigationAndReturnSubmits) {
    Button& left = AddButton("left", {-200, 0}, {100, 100});
    Button& middle = AddButton("middle", {0, 0}, {100, 100});
    Button& right = AddButton("right", {200, 0}, {100, 100});
    Navigation nav;
    nav.mode = Navigation::Mode::Explicit;
    nav.selectOnLeft = &left;
    nav.selectOnRight = &right;
    middle.SetNavigation(nav);
    EXPECT_EQ(middle.FindSelectableOnLeft(), &left);
    EXPECT_EQ(middle.FindSelectableOnRight(), &right);
    EXPECT_EQ(middle.FindSelectableOnUp(), nullptr);
    nav.mode = Navigation::Mode::Automatic;
    left.SetNavigation(nav);
    EXPECT_EQ(left.FindSelectableOnRight(), nullptr);  // only explicit navigation names neighbours

    int clicks = 0;
    right.onClick().AddListener([&] { ++clicks; });
    auto press = [&](KeyCode key) {
        input.QueueKey(key, true);
        Frames();
        input.QueueKey(key, false);
        Frames();
    };
    middle.Select();
    right.SetInteractable(false);
    press(KeyCode::RightArrow);
    EXPECT_EQ(ui.currentSelectedGameObject(), &middle.gameObject());  // a disabled neighbour is skipped
    right.SetInteractable(true);
    press(KeyCode::RightArrow);
    EXPECT_EQ(ui.currentSelectedGameObject(), &right.gameObject());
    press(KeyCode::Return);
    EXPECT_EQ(clicks, 1);
    press(KeyCode::LeftArrow);  // right has no navigation of its own
    EXPECT_EQ(ui.currentSelectedGameObject(), &right.gameObject());

    scene.Destroy(left.gameObject());
    Frames();
    EXPECT_EQ(middle.FindSelectableOnLeft(), nullptr);
}

TEST_F(UISystemTest, ScriptsFindActiveInteractableControlsByName) {
    Button& start = AddButton("Start", {-300, 0}, {100, 50});
    Button& locked = AddButton("Locked", {0, 0}, {100, 50});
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

    EXPECT_EQ(ui.ControlNames(), (std::vector<std::string>{"Start", "Start", "Field"}));
    Selectable* found = ui.FindControl("Start");
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found, &start);
    EXPECT_EQ(UISystem::ScreenCenter(*found), Screen({0, -200}));
    EXPECT_EQ(ui.FindControl("Locked"), nullptr);
    EXPECT_EQ(ui.FindControl("Hidden"), nullptr);
    EXPECT_EQ(ui.FindControl("InGroup"), nullptr);

    int clicks = 0;
    static_cast<Button*>(found)->onClick().AddListener([&] { ++clicks; });
    Click(UISystem::ScreenCenter(*found));
    EXPECT_EQ(clicks, 1);
}
