/*
 * Checks which object the pointer hits when rectangles overlap, and in what order graphics are
 * handed over for drawing. The tests build boxes through the shared scene fixture, then ask the UI
 * system for the topmost object at a canvas point and compare its name. Points and boxes are
 * measured from the centre of the canvas, so {} means the middle. Hits follow drawing order: what
 * is drawn last is asked first, and canvas order, component state and canvas groups then decide
 * who is passed over.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;
using engine::test::UITestScene;

namespace {

class CanvasHitTest : public UITestScene {
protected:
    // A miss comes back from Raycast as null; turning it into a string lets hits and misses go
    // through the same EXPECT_STREQ.
    const char* HitName(Vector2 canvasPoint) const {
        GameObject* g = ui.Raycast(Screen(canvasPoint));
        return g ? g->name().c_str() : "";
    }
};

}  // namespace

TEST_F(CanvasHitTest, LaterSiblingsAndChildrenAreOnTop) {
    // Along x, a covers -100 to 100, b covers 0 to 200 and the child -75 to -25, so each point
    // below lies in a known set of boxes.
    Image& a = ImageBox("a", {0, 0}, {200, 200});
    ImageBox("b", {100, 0}, {200, 200});
    ImageBox("child", {-50, 0}, {50, 50}, &a.gameObject());

    EXPECT_STREQ(HitName({50, 0}), "b");       // overlap of the siblings
    EXPECT_STREQ(HitName({-90, 0}), "a");      // only a
    EXPECT_STREQ(HitName({-50, 0}), "child");  // the child draws over its parent
    EXPECT_STREQ(HitName({500, 0}), "");

    // The child moves along with a, since it hangs below it; only the order of a and b changes.
    a.transform().SetAsLastSibling();  // what a panel's SetTop does
    EXPECT_STREQ(HitName({50, 0}), "a");
}

TEST_F(CanvasHitTest, GraphicsThatDoNotTakeThePointerLetItThrough) {
    ImageBox("below", {}, {300, 300});
    Image& top = ImageBox("top", {}, {100, 100});
    // Each change comes with its undo because all cases share the same top image. The ASSERT at
    // the start of a round also proves that the previous undo worked.
    struct Case {
        const char* name;
        void (*change)(Image&);
        void (*undo)(Image&);
    };
    const Case cases[] = {
        {"raycast target off", [](Image& i) { i.SetRaycastTarget(false); },
         [](Image& i) { i.SetRaycastTarget(true); }},
        {"object inactive", [](Image& i) { i.gameObject().SetActive(false); },
         [](Image& i) { i.gameObject().SetActive(true); }},
        {"graphic disabled", [](Image& i) { i.SetEnabled(false); }, [](Image& i) { i.SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_STREQ(HitName({}), "top");
        c.change(top);
        EXPECT_STREQ(HitName({}), "below");
        c.undo(top);
    }
    top.SetColor(Color::clear());  // fully transparent still blocks
    EXPECT_STREQ(HitName({}), "top");
}

TEST_F(CanvasHitTest, HigherSortOrderWinsAndEqualOrdersGoByEnabling) {
    GameObject& overlayObject = scene.CreateGameObject("Overlay");
    // Added after the fixture's own canvas, which is why it wins while both have the same sort
    // order.
    Canvas& overlay = overlayObject.AddComponent<Canvas>();
    ImageBox("base", {}, {100, 100});
    ImageBox("over", {}, {100, 100}, &overlayObject);

    EXPECT_STREQ(HitName({}), "over");  // equal orders: the overlay was enabled later
    overlay.SetSortOrder(-1);
    EXPECT_STREQ(HitName({}), "base");
    overlay.SetSortOrder(3);
    canvas.SetSortOrder(4);
    EXPECT_STREQ(HitName({}), "base");
    // Its order 4 still beats the overlay's 3, but a disabled canvas is left out of both the hit
    // test and the list of root canvases.
    canvas.SetEnabled(false);
    EXPECT_STREQ(HitName({}), "over");
    EXPECT_EQ(ui.rootCanvases(), std::vector<Canvas*>{&overlay});
}

TEST_F(CanvasHitTest, GroupsThatDoNotBlockRaycastsPassThePointerOn) {
    // Three layers lie under the centre point: below outside any group, panelImage in the outer
    // group, and innerImage in both groups.
    ImageBox("below", {}, {300, 300});
    RectTransform& panel = Box("panel", {}, {200, 200});
    CanvasGroup& outer = panel.gameObject().AddComponent<CanvasGroup>();
    ImageBox("panelImage", {}, {200, 200}, &panel.gameObject());
    RectTransform& inner = Box("inner", {}, {200, 200}, &panel.gameObject());
    CanvasGroup& innerGroup = inner.gameObject().AddComponent<CanvasGroup>();
    ImageBox("innerImage", {}, {50, 50}, &inner.gameObject());

    EXPECT_STREQ(HitName({}), "innerImage");
    // Only innerImage lets the pointer through; panelImage is not under the inner group.
    innerGroup.SetBlocksRaycasts(false);
    EXPECT_STREQ(HitName({}), "panelImage");
    innerGroup.SetBlocksRaycasts(true);
    outer.SetBlocksRaycasts(false);  // an inner group cannot turn blocking back on
    EXPECT_STREQ(HitName({}), "below");
    outer.SetEnabled(false);  // a disabled group counts for nothing
    EXPECT_STREQ(HitName({}), "innerImage");
}

TEST_F(CanvasHitTest, DrawListIsBackToFrontWithCombinedAlpha) {
    RectTransform& panel = Box("panel", {}, {200, 200});
    panel.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Image& back = ImageBox("back", {}, {200, 200}, &panel.gameObject());
    RectTransform& inner = Box("inner", {}, {100, 100}, &panel.gameObject());
    inner.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.4f);
    Image& front = ImageBox("front", {10, 0}, {20, 20}, &inner.gameObject());

    // Panel and inner carry no graphic, so the list holds just the two images. The alphas of
    // nested groups multiply: 0.5 × 0.4 = 0.2 for front.
    auto items = ui.DrawList();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].graphic, &back);
    EXPECT_FLOAT_EQ(items[0].groupAlpha, 0.5f);
    EXPECT_EQ(items[1].graphic, &front);
    EXPECT_FLOAT_EQ(items[1].groupAlpha, 0.2f);
    // The 20 × 20 box is centred at (960 + 10, 540), so its lower-left corner is (960, 530).
    EXPECT_EQ(items[1].screenRect, Rect(960, 530, 20, 20));
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaInHierarchy(front.gameObject()), 0.2f);
}
