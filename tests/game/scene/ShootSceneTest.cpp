#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/touch/TouchControls.h"
#include "engine/touch/Touchpad.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "shoot/ShootGame.h"

namespace splurge::testing {
namespace {

using ShootSceneTest = ShootGame;

// The first object named `name` in scene order.
engine::GameObject* Find(engine::Scene& scene, const char* name) {
    engine::GameObject* found = nullptr;
    for (engine::GameObject* root : scene.roots())
        root->ForEachInHierarchy([&](engine::GameObject& g) {
            if (!found && g.name() == name) found = &g;
        });
    return found;
}

// A channel sold by subscription shows no control that plays a rewarded video: neither the
// automatic mode nor the revive of the game-over panel.
TEST_F(GameFixture, TheRewardedVideoControlsShowOnlyOnChannelsWithAds) {
    const struct {
        ChannelConfig::PayType pay;
        bool shown;
    } cases[] = {{ChannelConfig::PayType::AdOnly, true}, {ChannelConfig::PayType::Subscription, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pay));
        Restart();
        ctx().channel.payType = c.pay;
        Seconds(3);
        gm().selectModePanel->Select(2);
        Seconds(0.6);
        ShootMode& mode = *gm().shootMode;
        mode.CloseTeachPanel();
        engine::GameObject* automatic = Find(engine->scene(), "AutoMode");
        ASSERT_NE(automatic, nullptr);
        EXPECT_EQ(automatic->activeInHierarchy(), c.shown);
        mode.GameOver();
        engine::GameObject* revive = Find(engine->scene(), "Revive");
        ASSERT_NE(revive, nullptr);
        EXPECT_EQ(revive->activeInHierarchy(), c.shown);
    }
}

// The aiming pad's hint brightens while a finger holds the pad and fades back once it is lifted.
TEST_F(ShootSceneTest, ThePadsHintBrightensWhileThePadIsHeld) {
    engine::Touchpad* pad = engine::TouchControls::FindTouchpad("Touchpad0");
    ASSERT_NE(pad, nullptr);
    engine::Transform* label = pad->transform().Find("Label");
    ASSERT_NE(label, nullptr);
    const engine::Text& hint = *label->gameObject().GetComponent<engine::Text>();
    EXPECT_NEAR(hint.color().a, 0.5f, 1e-4f);
    const engine::Vector2 at = engine::UISystem::ScreenCenter(*pad);
    engine->input().QueueTouch(0, engine::TouchPhase::Began, at);
    Seconds(0.5);
    EXPECT_NEAR(hint.color().a, 0.9f, 1e-4f);
    engine->input().QueueTouch(0, engine::TouchPhase::Ended, at);
    Seconds(0.5);
    EXPECT_NEAR(hint.color().a, 0.5f, 1e-4f);
}

// The enemies' hit and death sounds share a group: a hit restarts while it plays alone, but not
// while a death sound plays beside it.
TEST_F(ShootSceneTest, AHitRestartsOnlyWhileNoDeathSoundPlays) {
    AudioObject& hit = mode().hitAudio;
    AudioObject& die = mode().dieAudio;
    hit.Play();
    Frames(6);
    ASSERT_TRUE(hit.audioSource);
    const float played = hit.audioSource->time();
    ASSERT_GT(played, 0);
    hit.Play();
    EXPECT_LT(hit.audioSource->time(), played) << "alone, a hit starts again";
    Frames(6);
    die.Play();
    ASSERT_TRUE(die.IsPlaying());
    const float before = hit.audioSource->time();
    hit.Play();
    EXPECT_EQ(hit.audioSource->time(), before) << "beside a death sound, the hit plays on";
}

}  // namespace
}  // namespace splurge::testing
