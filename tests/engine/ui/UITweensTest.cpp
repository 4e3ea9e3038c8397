/*
 * Checks the tween helpers for rectangles, groups and graphics. Each one is started on a live
 * object and run past its duration, and the tween must then be inactive with its end value in
 * place. A second test checks that tweens are tied to the component they animate and end with it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UITestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

using namespace engine;
using engine::test::UITestScene;

namespace {

class UITweensTest : public UITestScene {};

}  // namespace

TEST_F(UITweensTest, EachHelperReachesItsEndValue) {
    Image& image = ImageBox("image", {10, 20}, {100, 100});
    RectTransform& rect = image.rectTransform();
    CanvasGroup& group = image.gameObject().AddComponent<CanvasGroup>();
    struct Case {
        const char* name;
        std::function<Tween()> start;
        std::function<bool()> reached;
    };
    // The cases run in this order on one object and build on each other: "anchored y" expects the
    // x of 500 left by the case before, and the graphic fade expects the black set by the colour
    // case.
    const Case cases[] = {
        {"anchored x", [&] { return UITweens::AnchorPosX(rect, 500, 0.3f); },
         [&] { return rect.anchoredPosition() == Vector2(500, 20); }},
        {"anchored y", [&] { return UITweens::AnchorPosY(rect, -50, 0.3f); },
         [&] { return rect.anchoredPosition() == Vector2(500, -50); }},
        {"anchored position",
         [&] {
             return UITweens::AnchorPos(rect, {1, 2}, 0.3f);
         },
         [&] { return rect.anchoredPosition() == Vector2(1, 2); }},
        {"scale", [&] { return UITweens::Scale(rect, 0.5f, 0.3f); },
         [&] { return rect.localScale() == Vector3(0.5f, 0.5f, 0.5f); }},
        {"group fade", [&] { return UITweens::Fade(group, 0, 0.3f); }, [&] { return group.alpha() == 0; }},
        {"colour", [&] { return UITweens::Color(image, Color::black(), 0.3f); },
         [&] { return image.color() == Color::black(); }},
        {"graphic fade", [&] { return UITweens::Fade(image, 0.25f, 0.3f); },
         [&] { return image.color() == Color(0, 0, 0, 0.25f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tween t = c.start();
        // 10 frames are about 0.17 s, short of the 0.3 s duration; 20 frames are about 0.33 s and
        // past it.
        Frames(10);
        EXPECT_TRUE(t.IsActive());
        EXPECT_FALSE(c.reached());
        Frames(10);
        EXPECT_FALSE(t.IsActive());
        EXPECT_TRUE(c.reached());
    }
}

TEST_F(UITweensTest, TweensDieWithTheirComponent) {
    Image& image = ImageBox("image", {}, {100, 100});
    // One second is far longer than the four frames run here, so neither tween can end by itself.
    Tween move = UITweens::AnchorPosX(image.rectTransform(), 500, 1);
    Tween fade = UITweens::Fade(image, 0, 1);
    Frames(2);
    // Kills by component, not by object: only the fade belongs to the image, while the move
    // belongs to its RectTransform and runs on until the object is destroyed.
    EXPECT_EQ(engine.tweens().Kill(image), 1);
    EXPECT_FALSE(fade.IsActive());
    scene.Destroy(image.gameObject());
    Frames(2);
    EXPECT_FALSE(move.IsActive());
}
