/*
 * Checks the link between a scroll view's normalised position and the offset of its content, set
 * directly or by dragging. Position 0 shows the left end of the strip and 1 the right end; the
 * content's x runs from 0 down to minus the hidden length.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using engine::test::UITestScene;

namespace {

// A 400-unit viewport over a 1000-unit strip whose left edge starts at the viewport's.
class UIScrollRectTest : public UITestScene {
protected:
    Image& view = ImageBox("view", {}, {400, 100});
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    // MakeContent uses view and scroll, so this member has to be declared after both.
    RectTransform& content = MakeContent();

    RectTransform& MakeContent() {
        RectTransform& c = Box("content", {}, {1000, 100}, &view.gameObject());
        // With anchor and pivot on the left edge, anchoredPosition.x is directly the distance
        // scrolled, negated.
        c.SetAnchors({0, 0.5f}, {0, 0.5f});
        c.SetPivot({0, 0.5f});
        scroll.SetContent(&c);
        return c;
    }
};

}  // namespace

TEST_F(UIScrollRectTest, NormalisedPositionSpansTheHiddenLength) {
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0);
    struct Case {
        float position, contentX;
    };
    // The hidden length is 1000 - 400 = 600, so a position p puts the content at -600 × p.
    for (Case c : {Case{1, -600}, Case{0.5f, -300}, Case{1.0f / 3 - 0.0048f, -600 * (1.0f / 3 - 0.0048f)},
                   Case{0, 0}}) {
        SCOPED_TRACE(c.position);
        scroll.SetHorizontalNormalizedPosition(c.position);
        EXPECT_NEAR(content.anchoredPosition().x, c.contentX, 1e-3f);
        EXPECT_NEAR(scroll.horizontalNormalizedPosition(), c.position, 1e-5f);
    }

    view.rectTransform().SetLocalScale({2, 2, 1});  // scale changes pixels, not the normalised position
    scroll.SetHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(content.anchoredPosition().x, -300, 1e-3f);

    // With 300 units in a view of 400 nothing is hidden, so any position is taken as 0 and the
    // content stays at the left.
    content.SetSizeDelta({300, 100});  // content narrower than the view
    scroll.SetHorizontalNormalizedPosition(0.7f);
    EXPECT_FLOAT_EQ(content.anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0);
}

TEST_F(UIScrollRectTest, DraggingMovesTheContentWithinItsLimits) {
    MouseDown(Screen({100, 0}));
    MoveMouse(Screen({-100, 20}));  // only the horizontal axis moves
    EXPECT_FLOAT_EQ(content.anchoredPosition().x, -200);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0);
    // The pointer is now 1000 units left of where it went down, but the content stops at -600;
    // dragging back past the start stops it at 0 in the same way.
    MoveMouse(Screen({-900, 0}));
    EXPECT_FLOAT_EQ(content.anchoredPosition().x, -600);
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 1);
    MoveMouse(Screen({500, 0}));
    MouseUp(Screen({500, 0}));
    EXPECT_FLOAT_EQ(content.anchoredPosition().x, 0);
}
