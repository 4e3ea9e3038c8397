/*
 * Checks the arithmetic that turns anchors, pivot, position, size and scale into a rectangle, both
 * in local units and in screen pixels. Coordinates grow to the right and upwards, and most tests
 * use a 1920 × 1080 screen whose centre is (960, 540). The results pass from the canvas scale
 * through each parent down to the child, so the tests start with single boxes and go on to nested,
 * scaled and stretched ones. Sizes and positions are read straight after the setters, with no
 * frame in between.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"

using namespace engine;
using engine::test::UITestScene;

namespace {

// The tolerance absorbs float rounding from anchor fractions and scales; exact comparison is kept
// for values that come out whole.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

void ExpectVector(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class RectTransformTest : public UITestScene {};

}  // namespace

TEST_F(RectTransformTest, AnchorsPivotAndPositionPlaceTheRectangle) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect local, screen;
    };
    // The size is the anchor span of the parent plus sizeDelta, and the local rectangle is
    // measured from the pivot. In the last case the size is 1920 - 20 by 1080 - 40. The pivot sits
    // at a quarter of the anchor span, x = 480, and a quarter of the width, 475, lies left of it,
    // so the left edge is at 5. The top edge is at 1080, which puts the lower edge at 40.
    const Case cases[] = {
        {"centred",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 100},
         {-50, -50, 100, 100},
         {910, 490, 100, 100}},
        {"lower left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {0, 0, 50, 60}, {10, 20, 50, 60}},
        {"upper right, pivot at the corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {100, 50},
         {-100, -50, 100, 50},
         {1815, 1025, 100, 50}},
        {"stretched sideways",
         {0, .5f},
         {1, .5f},
         {.5f, .5f},
         {0, 100},
         {-100, 80},
         {-910, -40, 1820, 80},
         {50, 600, 1820, 80}},
        {"stretched, pivot off centre",
         {0, 0},
         {1, 1},
         {.25f, 1},
         {0, 0},
         {-20, -40},
         {-475, -1040, 1900, 1040},
         {5, 40, 1900, 1040}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& r = Box(c.name, {}, {});
        r.SetAnchors(c.anchorMin, c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetAnchoredPosition(c.anchoredPosition);
        r.SetSizeDelta(c.sizeDelta);
        ExpectRect(r.rect(), c.local);
        ExpectRect(r.screenRect(), c.screen);
    }
}

TEST_F(RectTransformTest, CornerOffsetsReadAndWriteIndependently) {
    RectTransform& r = Box("r", {30, -20}, {200, 100});
    r.SetPivot({0.2f, 0.7f});
    // The pivot stays at (30, -20). Of the 200 × 100 box, 0.2 × 200 = 40 lies left of it and 0.7 ×
    // 100 = 70 below, which leaves 160 to the right and 30 above.
    ExpectVector(r.offsetMin(), {30 - 40, -20 - 70});
    ExpectVector(r.offsetMax(), {30 + 160, -20 + 30});

    // Moving one corner keeps the opposite one in place, so both the size and the anchored
    // position have to change.
    r.SetOffsetMin({-100, -100});
    ExpectVector(r.offsetMin(), {-100, -100});
    ExpectVector(r.offsetMax(), {190, 10});
    r.SetOffsetMax({50, 60});
    ExpectVector(r.offsetMax(), {50, 60});
    ExpectVector(r.offsetMin(), {-100, -100});
    ExpectRect(r.screenRect(), {960 - 100, 540 - 100, 150, 160});
}

TEST_F(RectTransformTest, ParentsAndScalesCombine) {
    RectTransform& parent = Box("parent", {100, 0}, {400, 200});
    parent.SetLocalScale({2, 2, 1});
    RectTransform& child = Box("child", {}, {40, 20}, &parent.gameObject());
    child.SetAnchors({1, 1}, {1, 1});  // the parent's upper-right corner
    child.SetPivot({1, 1});
    child.SetLocalScale({0.5f, 1, 1});

    // The parent spans 800 × 400 pixels around (1060, 540); the child hangs from its corner.
    ExpectRect(parent.screenRect(), {660, 340, 800, 400});
    ExpectRect(child.rect(), {-40, -20, 40, 20});
    // The scales multiply to (2 × 0.5, 2 × 1) = (1, 2), so 40 × 20 units become 40 × 40 pixels,
    // hanging down and left from the corner at (1460, 740).
    ExpectRect(child.screenRect(), {1460 - 40, 740 - 40, 40, 40});

    // Local points are measured from the pivot, here the upper-right corner, and scaled by the
    // same (1, 2): (-10, -5) becomes 10 pixels left and 10 down.
    Vector2 screen = child.LocalToScreen({-10, -5});
    EXPECT_EQ(screen, Vector2(1460 - 10, 740 - 10));
    EXPECT_EQ(child.ScreenToLocal(screen), Vector2(-10, -5));

    // An object without a rectangle fills its parent's.
    GameObject& plain = scene.CreateGameObject("plain", &parent.transform());
    RectTransform& inner = Box("inner", {}, {}, &plain);
    inner.SetAnchors({0, 0}, {1, 1});
    ExpectRect(inner.screenRect(), parent.screenRect());
}

TEST_F(RectTransformTest, CanvasScalesTheReferenceLayoutToTheScreen) {
    struct Case {
        int width, height;
        float match;
        float scale;
        Vector2 size;
    };
    // A match of 1 scales by height / 1080, a match of 0 by width / 1920, and the canvas size is
    // the screen size divided by the scale. For 1440 × 1080 at match 0 that is 0.75, hence 1920 ×
    // 1440 units. For 800 × 1280 the height rule would leave only 675 units of width, so the scale
    // is 800 / 1080 and the height grows to 1728.
    const Case cases[] = {
        {1920, 1080, 1, 1, {1920, 1080}},
        {1280, 720, 1, 2.0f / 3, {1920, 1080}},
        {1440, 1080, 1, 1, {1440, 1080}},
        {2560, 1080, 1, 1, {2560, 1080}},
        {1440, 1080, 0, 0.75f, {1920, 1440}},
        {3840, 2160, 0.5f, 2, {1920, 1080}},
        // Never narrower than 1080 units: portrait screens match their width and grow taller.
        {1080, 1080, 1, 1, {1080, 1080}},
        {800, 1280, 1, 800.0f / 1080, {1080, 1728}},
        {720, 1600, 1, 720.0f / 1080, {1080, 2400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " match " << c.match);
        engine.screen().SetSize(c.width, c.height);
        canvas.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(canvas.size().x, c.size.x, 1e-2f);
        EXPECT_NEAR(canvas.size().y, c.size.y, 1e-2f);
        // Whatever the scale, a fully stretched box must cover the screen to its edges in pixels.
        RectTransform& full = Box("full", {}, {});
        full.SetAnchors({0, 0}, {1, 1});
        ExpectRect(full.screenRect(), {0, 0, float(c.width), float(c.height)});
    }
}

TEST_F(RectTransformTest, NarrowScreenFitOfTheRootKeepsSixteenByNine) {
    // The screen-fitting steps on a 4:3 screen: the stretched root is 1440 × 1080 units; widening it
    // by the missing part and scaling it down fills the screen's width with a 16:9 area.
    engine.screen().SetSize(1440, 1080);
    RectTransform& root = Box("root", {}, {});
    root.SetAnchors({0, 0}, {1, 1});
    const float w = root.rect().width, h = root.rect().height;
    ASSERT_FLOAT_EQ(w, 1440);
    ASSERT_FLOAT_EQ(h, 1080);
    // 1440 - 1920 = -480, so e is negative, and the offsets below push each side out by 240 units.
    const float e = w - h * 16 / 9;
    root.SetOffsetMax({-e / 2, 0});
    root.SetOffsetMin({e / 2, 0});
    EXPECT_FLOAT_EQ(root.rect().width, 1920);
    // 1440 / 1920 × 1.01 = 0.7575: the extra hundredth makes the area reach slightly past both
    // sides of the screen. Scaling works around the centred pivot, so the middle stays at (720,
    // 540).
    const float s = w / root.rect().width * 1.01f;
    root.SetLocalScale({s, s, s});
    ExpectRect(root.screenRect(), {720 - 1920 * s / 2, 540 - 1080 * s / 2, 1920 * s, 1080 * s});
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAccountsForTheAnchorSpan) {
    RectTransform& parent = Box("parent", {}, {600, 300});
    RectTransform& r = Box("r", {}, {}, &parent.gameObject());
    r.SetAnchors({0.25f, 0}, {0.75f, 1});  // 300 × 300 from the anchors alone
    r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    r.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 400);
    // The anchors already span 300 each way, so sizeDelta holds the difference: 100 - 300 = -200
    // and 400 - 300 = 100.
    EXPECT_EQ(r.sizeDelta(), Vector2(-200, 100));
    EXPECT_EQ(r.rect().size(), Vector2(100, 400));
}
