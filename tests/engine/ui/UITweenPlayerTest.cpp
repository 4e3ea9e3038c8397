/*
 * Checks a component that plays position, scale, colour and alpha together between a start and an
 * end. Each test builds one player on an image, sets its direction and runs frames of 1/60 s, then
 * compares its position from 0 to 1 with the values on the object. A shared counter records how
 * often a run reached either end.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweenPlayer.h"

using namespace engine;
using engine::test::UITestScene;

namespace {

class UITweenPlayerTest : public UITestScene {
protected:
    // The object carries an Image and a CanvasGroup because the colour and alpha tracks write to
    // them. Linear easing keeps the expected values simple: at position 0.5 each is the midpoint
    // of its track.
    UITweenPlayer& Player(float duration = 0.2f) {
        Image& image = ImageBox("dpad", {}, {100, 100});
        image.gameObject().AddComponent<CanvasGroup>();
        UITweenPlayerDef def;
        def.duration = duration;
        def.ease = Ease::Linear;
        def.anchoredPosition = UITweenTrack<Vector2>{{0, 0}, {100, 50}};
        def.scale = UITweenTrack<Vector3>{{1, 1, 1}, {2, 2, 2}};
        def.color = UITweenTrack<Color>{Color::white(), Color::black()};
        def.alpha = UITweenTrack<float>{1, 0};
        UITweenPlayer& p = image.gameObject().AddComponent<UITweenPlayer>(def);
        // Counts both directions, so forward and back again gives 2.
        p.onFinished().AddListener([this] { ++finished; });
        return p;
    }
    int finished = 0;
};

TEST_F(UITweenPlayerTest, PlaysForwardToTheEndAndBackwardToTheStart) {
    UITweenPlayer& p = Player();
    GameObject& g = p.gameObject();
    Frames(3);
    EXPECT_EQ(p.position(), 0) << "a new player rests at the start";
    EXPECT_FALSE(p.isPlaying());

    p.PlayForward();
    Frames(6);  // half of 0.2 s
    EXPECT_NEAR(p.position(), 0.5f, 1e-5);
    EXPECT_NEAR(RectTransform::Ensure(g).anchoredPosition().x, 50, 1e-3);
    EXPECT_NEAR(g.transform().localScale().y, 1.5f, 1e-5);
    EXPECT_NEAR(g.GetComponent<Image>()->color().r, 0.5f, 1e-5);
    EXPECT_NEAR(g.GetComponent<CanvasGroup>()->alpha(), 0.5f, 1e-5);
    Frames(6);
    EXPECT_EQ(p.position(), 1) << "12 frames of 1/60 s make 0.2 s";
    EXPECT_EQ(RectTransform::Ensure(g).anchoredPosition(), (Vector2{100, 50}));
    EXPECT_EQ(finished, 1);
    Frames(3);
    EXPECT_EQ(finished, 1) << "at rest at the end";

    p.PlayBackward();
    Frames(12);
    EXPECT_EQ(p.position(), 0);
    EXPECT_EQ(g.transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(finished, 2);
}

TEST_F(UITweenPlayerTest, TurnsRoundFromWhereItIsAndRunsInRealTime) {
    UITweenPlayer& p = Player();
    engine.time().SetTimeScale(0);
    p.PlayForward();
    // 3/60 s of 0.2 s is a quarter, even with the time scale at 0.
    Frames(3);
    EXPECT_NEAR(p.position(), 0.25f, 1e-5) << "a paused game still animates its interface";
    p.PlayBackward();
    // One frame is 1/12 of the duration: 1/4 - 1/12 = 1/6, with no jump to the end first.
    Frames(1);
    EXPECT_NEAR(p.position(), 1 / 6.0f, 1e-5);
    Frames(2);
    EXPECT_EQ(p.position(), 0);
    // The forward run was turned round before its end, so only the return counts.
    EXPECT_EQ(finished, 1);

    UITweenPlayerDef def = p.def();
    def.realtime = false;
    p.SetDef(def);
    p.PlayForward();
    Frames(3);
    EXPECT_EQ(p.position(), 0) << "in game time it waits for the game";
}

TEST_F(UITweenPlayerTest, SetPositionShowsAtOnceAndACopyRestsAtTheStart) {
    UITweenPlayer& p = Player();
    // Out of range on purpose: the position is clamped to 1, and the scale follows without a frame
    // being run.
    p.SetPosition(2);
    EXPECT_EQ(p.position(), 1);
    EXPECT_EQ(p.gameObject().transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_TRUE(p.isPlaying()) << "its direction is still backward";
    GameObject& copy = scene.Instantiate(p.gameObject(), &canvasObject.transform());
    // The copy takes over the definition but not the position, which is 1 in the source.
    EXPECT_EQ(copy.GetComponent<UITweenPlayer>()->position(), 0);
    EXPECT_EQ(copy.GetComponent<UITweenPlayer>()->def(), p.def());
}

}  // namespace
