/*
 * Checks how rows and columns measure their children, size themselves and place what they hold.
 * Each test builds a group, fills it with texts or plain boxes of known size, rebuilds the layout
 * and compares the results with sums worked out by hand. Most tests force the rebuild at once; the
 * last one relies on the frames to do it. Child positions are compared as offsets from the group's
 * upper-left corner, so they do not depend on where the group itself lies.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::test::UITestScene;

namespace {

// Offset of a child's upper-left corner from its group's upper-left corner (x right, y down), and its size.
struct Placement {
    // Compared exactly, so the expected numbers must be ones that float arithmetic hits without
    // rounding, such as 103.5.
    float x, y, width, height;
    bool operator==(const Placement&) const = default;
};

// Lets GoogleTest print readable numbers when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Placement& p) {
    return os << "(" << p.x << ", " << p.y << ", " << p.width << " x " << p.height << ")";
}

// Screen rectangles grow upwards from their lower edge, so the distance down from the top is the
// difference of the two upper edges.
Placement PlacementIn(const RectTransform& group, const RectTransform& child) {
    Rect g = group.screenRect(), c = child.screenRect();
    return {c.x - g.x, g.yMax() - c.yMax(), c.width, c.height};
}

class LayoutTest : public UITestScene {
protected:
    RectTransform& AddText(const std::string& text, GameObject& parent) {
        RectTransform& r = Box(text, {}, {}, &parent);
        r.gameObject().AddComponent<Text>(text).SetFontSize(20);
        return r;
    }
    // A row of three texts: 22 × 24, 40 × 24 and 11 × 48 at font size 20.
    std::vector<RectTransform*> AddTexts(GameObject& parent) {
        // The elements of a braced list are evaluated from left to right, so the texts become
        // children in the order in which they are returned.
        return {&AddText("ab", parent), &AddText("中文", parent), &AddText("x\ny", parent)};
    }
};

}  // namespace

TEST_F(LayoutTest, RowOfTextsFitsItsContentInTheSameFrame) {
    RectTransform& row = Box("row", {}, {500, 500});
    auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetSpacing(10);
    group.SetPadding({5, 7, 3, 4});
    group.SetControlChildSize(true, true);
    group.SetFitContent(true, true);
    auto texts = AddTexts(row.gameObject());

    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // Widths add up with padding and two gaps to 95; the height is that of the tallest text plus
    // padding, 55.
    EXPECT_EQ(row.rect().size(), Vector2(5 + 22 + 10 + 40 + 10 + 11 + 7, 3 + 48 + 4));
    EXPECT_EQ(group.preferredSize(), row.rect().size());
    EXPECT_EQ(PlacementIn(row, *texts[0]), (Placement{5, 3, 22, 24}));
    // Left padding 5, the first text 22 and a gap of 10 give 37; the third starts at 37 + 40 + 10
    // = 87.
    EXPECT_EQ(PlacementIn(row, *texts[1]), (Placement{37, 3, 40, 24}));
    EXPECT_EQ(PlacementIn(row, *texts[2]), (Placement{87, 3, 11, 48}));

    texts[1]->gameObject().GetComponent<Text>()->SetText("中文中文");  // a longer text, an inactive child
    // An inactive child takes its gap with it: the width has one gap of 10, and the height falls
    // back to that of a single line.
    texts[2]->gameObject().SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_EQ(row.rect().size(), Vector2(5 + 22 + 10 + 80 + 7, 3 + 24 + 4));
}

TEST_F(LayoutTest, ChildAlignmentPlacesTheBlockInsideAFixedGroup) {
    struct Case {
        TextAnchor alignment;
        Placement first, last;
    };
    // Content: 22 + 40 + 11 and two gaps of 10 = 93 wide in a 300 × 100 group.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0, 0, 22, 24}, {82, 0, 11, 48}},
        {TextAnchor::MiddleCenter, {103.5f, 38, 22, 24}, {185.5f, 26, 11, 48}},
        {TextAnchor::LowerRight, {207, 76, 22, 24}, {289, 52, 11, 48}},
    };
    RectTransform& row = Box("row", {}, {300, 100});
    auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetSpacing(10);
    group.SetControlChildSize(true, true);
    auto texts = AddTexts(row.gameObject());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        group.SetChildAlignment(c.alignment);
        LayoutRebuilder::ForceRebuildLayoutImmediate(row);
        // Without SetFitContent the group keeps its own size.
        EXPECT_EQ(row.rect().size(), Vector2(300, 100));
        EXPECT_EQ(PlacementIn(row, *texts.front()), c.first);
        EXPECT_EQ(PlacementIn(row, *texts.back()), c.last);
    }
}

TEST_F(LayoutTest, UncontrolledChildrenKeepTheirSize) {
    RectTransform& column = Box("column", {}, {200, 400});
    auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(4);
    group.SetChildAlignment(TextAnchor::UpperCenter);
    group.SetFitContent(false, true);
    // Its position is overwritten by the layout; only the size 50 × 20 counts.
    RectTransform& a = Box("a", {300, 300}, {50, 20}, &column.gameObject());
    RectTransform& b = Box("b", {}, {}, &column.gameObject());
    b.SetAnchors({0, 0}, {1, 1});  // stretched: goes in with its size before the group fits
    // In the 200 × 400 column this makes b 100 × 20. Measured after the column has shrunk to 44
    // high, the same values would give a negative height.
    b.SetSizeDelta({-100, -380});

    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_EQ(column.rect().size(), Vector2(200, 20 + 4 + 20));
    // Centred in a width of 200, a starts at (200 - 50) / 2 = 75 and b at (200 - 100) / 2 = 50.
    EXPECT_EQ(PlacementIn(column, a), (Placement{75, 0, 50, 20}));
    EXPECT_EQ(PlacementIn(column, b), (Placement{50, 24, 100, 20}));
}

TEST_F(LayoutTest, NestedGroupsAreMeasuredInnermostFirst) {
    // The starting sizes of 10 × 10 are too small on purpose of measuring: each must be replaced
    // by the fitted size, rows before column.
    RectTransform& column = Box("column", {}, {10, 10});
    auto& outer = column.gameObject().AddComponent<VerticalLayoutGroup>();
    outer.SetSpacing(5);
    outer.SetControlChildSize(true, true);
    outer.SetFitContent(true, true);
    RectTransform* rows[2];
    for (int i = 0; i < 2; ++i) {
        rows[i] = &Box("row" + std::to_string(i), {}, {10, 10}, &column.gameObject());
        auto& inner = rows[i]->gameObject().AddComponent<HorizontalLayoutGroup>();
        inner.SetControlChildSize(true, true);
        inner.SetFitContent(true, true);
    }
    AddText("ab", rows[0]->gameObject());
    AddText("中文", rows[0]->gameObject());
    AddText("x\ny", rows[1]->gameObject());

    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    // The first row is 22 + 40 = 62 wide and 24 high, the second 11 × 48. The column takes the
    // wider row and adds both heights and the gap, 77.
    EXPECT_EQ(column.rect().size(), Vector2(62, 24 + 5 + 48));
    EXPECT_EQ(PlacementIn(column, *rows[0]), (Placement{0, 0, 62, 24}));
    EXPECT_EQ(PlacementIn(column, *rows[1]), (Placement{0, 29, 11, 48}));
}

TEST_F(LayoutTest, OutermostGroupLaysOutEveryFrame) {
    RectTransform& row = Box("row", {}, {10, 10});
    auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetControlChildSize(true, true);
    group.SetFitContent(true, true);
    AddText("ab", row.gameObject());
    // No rebuild is forced here: running frames has to be enough.
    Frames();
    EXPECT_EQ(row.rect().size(), Vector2(22, 24));
    // A child without a rectangle is given one.
    scene.CreateGameObject("t", &row.transform()).AddComponent<Text>("中文").SetFontSize(20);
    Frames();
    // The text added between frames is picked up: 22 + 40 = 62.
    EXPECT_EQ(row.rect().size(), Vector2(62, 24));
}
