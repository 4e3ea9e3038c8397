#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/AdaptiveRect.h"

using namespace engine;
using engine::test::UITestScene;

namespace {

class AdaptiveRectTest : public UITestScene {
protected:
    // A card pinned to the parent's upper left on a wide screen, to its bottom middle on a tall one.
    RectTransform& Card() {
        RectTransform& card = Box("Card", {40, -40}, {400, 200});
        card.SetAnchors({0, 1}, {0, 1});
        card.SetPivot({0, 1});
        AdaptiveRect::Add(card, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {900, 300}});
        return card;
    }
};

}  // namespace

// The placement follows the screen's shape across the line at 0.7 of its height, in the frame the
// shape changes; an object switched on takes the current shape's placement at once.
TEST_F(AdaptiveRectTest, ThePlacementFollowsTheScreensShape) {
    RectTransform& card = Card();
    EXPECT_EQ(card.anchoredPosition(), Vector2(40, -40));
    EXPECT_EQ(card.sizeDelta(), Vector2(400, 200));

    const struct {
        int width, height;
        bool tall;
    } cases[] = {{800, 1280, true}, {1000, 1400, false}, {720, 1600, true},
                 {699, 1000, true}, {700, 1000, false},  {2560, 1080, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine.screen().SetSize(c.width, c.height);
        Frames();
        EXPECT_EQ(AdaptiveRect::ScreenIsTall(), c.tall);
        EXPECT_EQ(card.sizeDelta(), c.tall ? Vector2(900, 300) : Vector2(400, 200));
        EXPECT_EQ(card.pivot(), c.tall ? Vector2(0.5f, 0) : Vector2(0, 1));
    }

    engine.screen().SetSize(800, 1280);
    card.gameObject().SetActive(false);
    engine.screen().SetSize(1920, 1080);
    card.gameObject().SetActive(true);
    EXPECT_EQ(card.sizeDelta(), Vector2(400, 200)) << "enabled on a wide screen: the wide placement";
}

// Between changes of shape the placement is left alone, so a tween of the position is not undone;
// a copy keeps both placements.
TEST_F(AdaptiveRectTest, NothingIsAppliedWhileTheShapeStaysAndCopiesKeepBoth) {
    RectTransform& card = Card();
    Frames();
    card.SetAnchoredPositionX(-500);
    Frames(3);
    EXPECT_EQ(card.anchoredPosition().x, -500);

    GameObject& copy = scene.Instantiate(card.gameObject(), &canvasObject.transform());
    engine.screen().SetSize(720, 1600);
    Frames();
    EXPECT_EQ(copy.GetComponent<RectTransform>()->sizeDelta(), Vector2(900, 300));
    EXPECT_EQ(card.anchoredPosition(), Vector2(0, 60));
}
