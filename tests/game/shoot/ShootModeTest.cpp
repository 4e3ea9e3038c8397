/*
 * Tests the rules of a running shooting game: firing, aiming, spawning, loading and the end of the
 * game. Timers and counters in run are set by hand to bring about a moment, then a few frames or a
 * direct call let the mode act on it. Aiming alone goes through real touch input, from the pad to
 * the gun's rotation. Spawning stays off unless a test resets nextSpawnEnemyTime.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ShootGame.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/touch/TouchControls.h"
#include "engine/touch/Touchpad.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/scatter/Behavior.h"
#include "support/LogCapture.h"

namespace splurge {
namespace {

class ShootModeTest : public testing::ShootGame {
protected:
    // The yaw in (-180, 180].
    static float Yaw(const engine::Transform& t) {
        float y = t.eulerAngles().y;
        // Angles above 180 become negative, so 300 reads as -60.
        return y > 180 ? y - 360 : y;
    }
};

TEST_F(ShootModeTest, AShotCostsOneBulletAndSendsAFan) {
    // Each further bullet is 10 degrees wider than the one before and on the other side: 0, 10,
    // -20, 30, -40. A count of 1.5 gives two bullets.
    const struct {
        float bulletCount;
        std::vector<float> angles;
    } cases[] = {{1, {0}}, {1.5f, {0, 10}}, {3, {0, 10, -20}}, {5, {0, 10, -20, 30, -40}}};
    for (const auto& c : cases) {
        // Flying returns every live bullet in the scene, so one left over from the previous case
        // would be counted in this fan.
        Seconds(3);  // the last fan has expired
        values().bulletCount = c.bulletCount;
        values().jingzun = 0;
        mode().AddBulletCount(10);
        const float before = mode().run.bulletCount;
        // Puts the last shot far back, so the fire rate does not refuse this one.
        mode().lastShootTime = -10;
        mode().Shoot();
        EXPECT_EQ(mode().run.bulletCount, before - 1) << c.bulletCount;
        std::vector<float> angles;
        for (Bullet* b : Flying())
            angles.push_back(std::round(Yaw(b->transform()) - Yaw(mode().gun->transform())));
        // Flying gives scene order, which need not be the order of firing, so both lists are
        // sorted before they are compared.
        std::sort(angles.begin(), angles.end());
        std::vector<float> want = c.angles;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(angles, want) << c.bulletCount;
    }
}

TEST_F(ShootModeTest, AnEmptyGunClicksAtTheFireRateAndFiresNothing) {
    mode().ShootButtonDown();
    const float first = mode().lastShootTime;
    // Holding the button long enough brings another click, and it moves lastShootTime just as a
    // shot would; the next 0.15 s are too short for one more.
    Seconds(0.2);
    EXPECT_TRUE(Flying().empty());
    EXPECT_GT(mode().lastShootTime, first);
    const float clicked = mode().lastShootTime;
    Seconds(0.15);  // within the fire interval of the last click
    EXPECT_EQ(mode().lastShootTime, clicked);
    mode().ShootButtonUp();
}

// A finger dragged along the touchpad turns the gun by 20 degrees per unit of the pad's axis.
TEST_F(ShootModeTest, TheTouchpadAimsAndTheAimIsClampedAcrossTheWrap) {
    // The yaw is brought into the range around 0 before the turn is added, and then cut to 75
    // either way. For 300 and a drag of -1 that is -60, then -80, then -75; cutting 300 directly
    // would swing the gun to the opposite side.
    const struct {
        float yaw, axis, want;
    } cases[] = {{0, 1, 20},     {0, -0.5f, -10}, {70, 1, 75},  {300, 0, -60},
                 {300, -1, -75}, {200, 0, -75},   {170, 0, 75}, {-75, 2, -35}};
    engine::Touchpad* pad = engine::TouchControls::FindTouchpad("Touchpad0");
    ASSERT_NE(pad, nullptr);
    // Undoes the pad's own scaling, so a drag of this many pixels reads as 1 on its axis.
    const float pixelsPerAxis =
        pad->gameObject().GetComponentInParent<engine::Canvas>()->scaleFactor() / pad->sensitivity();
    const engine::Vector2 at = engine::UISystem::ScreenCenter(*pad);
    engine::Input& input = engine->input();
    for (const auto& c : cases) {
        input.QueueTouch(0, engine::TouchPhase::Began, at);
        Frames(1);
        // Set after the frame of the first touch, so that only the drag that follows can turn the
        // gun from this yaw.
        mode().gun->transform().SetRotation(engine::Quaternion::Euler(0, c.yaw, 0));
        const engine::Vector2 to = at + engine::Vector2{c.axis * pixelsPerAxis, 0};
        input.QueueTouch(0, engine::TouchPhase::Moved, to);
        Frames(1);
        EXPECT_NEAR(Yaw(mode().gun->transform()), c.want, 1e-3f) << c.yaw << " " << c.axis;
        input.QueueTouch(0, engine::TouchPhase::Ended, to);
        Frames(1);
        EXPECT_NEAR(Yaw(mode().gun->transform()), c.want, 1e-3f) << "lifted where it rested";
    }
}

TEST_F(ShootModeTest, SpawnsComeOnTimeAndTheFirstTwoSecondsStartNearer) {
    // With both timers at 0 a spawn is due in the very next frame, and time 0 lies within the
    // first two seconds.
    mode().run.time = 0;
    mode().run.spawnEnemyTimer = 0;
    mode().run.nextSpawnEnemyTime = 0;
    const std::size_t before = mode().spawner->enemys.size();
    Frames(1);
    ASSERT_EQ(mode().spawner->enemys.size(), before + 1);
    Enemy& early = *mode().spawner->enemys.back();
    const float lineZ = mode().creatPointMin->position().z;
    // A new enemy rises before it walks, so after one frame its z is still the one it was spawned
    // at. The 10 is what the early start takes off.
    EXPECT_NEAR(early.transform().position().z, lineZ - early.spawnPostionAddtive - 10, 1e-4f);
    EXPECT_NEAR(mode().run.nextSpawnEnemyTime, mode().spawner->spawnEnemyRate.Evaluate(0), 1e-4f);

    // Five seconds is past the early phase, so the same formula holds without the 10.
    mode().run.time = 5;
    mode().run.nextSpawnEnemyTime = 0;
    Frames(1);
    Enemy& late = *mode().spawner->enemys.back();
    EXPECT_NEAR(late.transform().position().z, lineZ - late.spawnPostionAddtive, 1e-4f);
}

TEST_F(ShootModeTest, LoadingAcceptsNotesUntilFullAndTheClampCutsOverfills) {
    Behavior& desk = *gm().behavior;
    for (int i = 0; i < 4; ++i) desk.ClickButton();
    desk.ButtonUp();
    Seconds(1.5);
    ASSERT_EQ(desk.moneys.size(), 4u);
    for (int i = 0; i < 4; ++i) mode().AutoLoad();  // all accepted at once: the gun is still empty
    Seconds(0.5);
    // Whether the gun is full is asked when a note is accepted, before its bullets arrive. All
    // four notes are therefore used up, and the total is cut to maxBullet.
    EXPECT_EQ(mode().run.bulletCount, values().maxBullet);
    EXPECT_TRUE(desk.moneys.empty());

    desk.ClickButton();
    desk.ButtonUp();
    Seconds(1.5);
    mode().AutoLoad();  // a full gun refuses
    Seconds(0.5);
    EXPECT_EQ(desk.moneys.size(), 1u);
    EXPECT_TRUE(mode().gun->bulletShowObj->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(mode().gun->bulletShowObj->localScale().y, 6);
    EXPECT_EQ(mode().gun->bulletCountText->text(), "15/15");
}

TEST_F(ShootModeTest, GameOverStoresTheBestTimeAndShowsBothTexts) {
    // The texts drop the fraction, so 75.9 s shows as 01:15, while the stored best keeps 75.9.
    mode().run.time = 75.9f;
    // Called twice, as when two enemies cross the line; the second call must not disturb the
    // result.
    mode().EnemyEnterDiePoint();
    mode().EnemyEnterDiePoint();
    EXPECT_TRUE(mode().isGameOver);
    EXPECT_EQ(ctx().currentGameState, GameState::Pause);
    EXPECT_EQ(mode().scoreText->text(), "坚守时间 01:15");
    EXPECT_EQ(mode().bastScoreText->text(), "历史最佳01:15");
    EXPECT_FLOAT_EQ(engine::Prefs::Current().GetFloat("baseScore"), 75.9f);
    // A shorter game must leave the best time as it was.
    mode().run.time = 10;
    mode().GameOver();
    EXPECT_EQ(mode().bastScoreText->text(), "历史最佳01:15");
}

TEST_F(ShootModeTest, ATierWithoutKindsIsLoggedOnceAndOthersSpawn) {
    testsupport::LogCapture log;
    // One tier more than the data has kinds for.
    std::vector<engine::AnimationCurve> curves(mode().spawner->diffcultCurves.size() + 1,
                                               engine::AnimationCurve({{0, 0, 0, 0}}));
    // Only the first tier and the added last one are above 0, so an enemy that does appear has to
    // be of tier 0.
    curves.front() = engine::AnimationCurve({{0, 1, 0, 0}});
    curves.back() = engine::AnimationCurve({{0, 5, 0, 0}});
    mode().spawner->diffcultCurves = curves;
    // Repeated so that an error logged at each failed spawn would show up as a count above 1.
    for (int i = 0; i < 20; ++i) mode().SpawnEnemy();
    EXPECT_EQ(log.Count(engine::LogType::Error, "enemy tier " + std::to_string(curves.size() - 1)), 1);
    for (const auto& e : mode().spawner->enemys) EXPECT_EQ(e->diffcult, 0);
}

}  // namespace
}  // namespace splurge
