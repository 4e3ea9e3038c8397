/*
 * Checks that a scroll view cuts its content to the viewport, both in the draw list and for the
 * pointer, while graphics outside it stay unclipped.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using engine::test::UITestScene;

namespace {

// A 400 × 200 scroll view at the centre holding content wider than itself.
class UIClipTest : public UITestScene {
protected:
    RectTransform& view = Box("View", {}, {400, 200});
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = Box("Content", {}, {1200, 200}, &view.gameObject());
    Image& item = ImageBox("Item", {500, 0}, {100, 100}, &content.gameObject());
    Image& outside = ImageBox("Outside", {0, 300}, {100, 100});

    UIClipTest() { scroll.SetContent(&content); }

    const UISystem::DrawItem& ItemOf(const Graphic& g) {
        static UISystem::DrawItem none{};
        // Kept in a member so that the returned reference outlives the call; the next call refills
        // the list, so a result must be read before that.
        list = ui.DrawList();
        for (const auto& d : list)
            if (d.graphic == &g) return d;
        return none;
    }
    std::vector<UISystem::DrawItem> list;
};

}  // namespace

TEST_F(UIClipTest, WhatAScrollViewHoldsIsClippedToItsViewportAndTakesThePointerOnlyThere) {
    const UISystem::DrawItem& d = ItemOf(item);
    ASSERT_TRUE(d.clipped);
    EXPECT_EQ(d.clipRect, view.screenRect());
    EXPECT_FALSE(ItemOf(outside).clipped);
    // The item lies right of the viewport: the pointer over it finds nothing there.
    EXPECT_EQ(ui.Raycast(Screen({500, 0})), nullptr);
    // Scrolled to the end, the content's centre moves to 200 - 600 = -400, which brings the item
    // from 500 to 100, inside the viewport.
    scroll.SetHorizontalNormalizedPosition(1);
    EXPECT_EQ(ui.Raycast(Screen({100, 0})), &item.gameObject());
}
