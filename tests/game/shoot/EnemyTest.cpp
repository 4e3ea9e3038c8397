/*
 * Follows an enemy from its rise out of the ground through walking, hits and death, or over the
 * line that ends the game. Enemies come from the fixture already initialised and stand still
 * unless walking is asked for. Hits are given directly through OnHit, without a bullet, so damage
 * and push are exact.
 */
#include <gtest/gtest.h>

#include "ShootGame.h"

namespace splurge {
namespace {

class EnemyTest : public testing::ShootGame {};

TEST_F(EnemyTest, RisesInPlaceThenWalksAtItsSpeed) {
    Enemy& e = PlaceEnemy(0, {0, 0, 20}, true);
    Seconds(1.2);
    EXPECT_NEAR(e.transform().position().z, 20, 1e-3f);
    Seconds(1.5);
    const engine::Vector3 v = e.rigidbody->velocity();
    EXPECT_LE(v.Magnitude(), e.speed + 1e-3f);
    EXPECT_NEAR(v.z, -e.speed, 0.05f);
    EXPECT_LT(e.transform().position().z, 20);
}

TEST_F(EnemyTest, AHitPushesBackFlashesAndAKillGivesOneExperience) {
    Enemy& e = PlaceEnemy(0, {0, 0, 20});
    ASSERT_EQ(e.hp, 2);
    // The third value is the damage and the fourth the push along z: health 2 becomes 1 and z
    // moves from 20 to 20.5.
    e.OnHit({0, 0, 1, 0.5f, 0});
    EXPECT_EQ(e.hp, 1);
    EXPECT_NEAR(e.transform().position().z, 20.5f, 1e-4f);
    Frames(3);  // halfway to red
    EXPECT_GT(e.meshRenderers.front()->material().color.r - e.meshRenderers.front()->material().color.g,
              0.3f);
    Seconds(0.2);
    EXPECT_EQ(e.meshRenderers.front()->material().color, engine::Color::white());
    EXPECT_FALSE(e.isDie);

    const float before = mode().run.exp;
    e.OnHit({0, 0, 1, 0.5f, 0});
    EXPECT_TRUE(e.isDie);
    EXPECT_FALSE(e.clder->enabled());
    EXPECT_EQ(mode().run.exp, before + 1);
    Frames(1);
    EXPECT_EQ(e.anim->currentStateName(), "Z_death_A");
    Seconds(4.7);  // death animation and sinking
    EXPECT_FALSE(e.gameObject().activeInHierarchy());
}

TEST_F(EnemyTest, HealthFollowsTheDifficultyCurve) {
    // A curve with one key is 2 at every difficulty. It has to be set before the enemy is placed,
    // because health is worked out as it is initialised.
    mode().diffcultToEnemyHpScale = engine::AnimationCurve({{0, 2, 0, 0}});
    Enemy& brute = PlaceEnemy(3, {0, 0, 20});
    EXPECT_EQ(brute.hp, 2.0f * static_cast<float>(brute.defaultHp));
}

TEST_F(EnemyTest, DeathExplodesByItsProbability) {
    // Chances of 0 and 1 make the random outcome certain.
    for (float chance : {0.0f, 1.0f}) {
        values().enemyDieBoom = chance;
        Enemy& e = PlaceEnemy(0, {-3, 0, 25});
        e.hp = 1;
        e.OnHit({0, 0, 1, 0, 0});
        int booms = 0;
        for (engine::GameObject* root : engine->scene().roots())
            if (root->name() == "Boom" && root->activeInHierarchy()) ++booms;
        EXPECT_EQ(booms, chance > 0 ? 1 : 0);
        Seconds(1.2);
    }
}

TEST_F(EnemyTest, CrossingTheDeathLineEndsTheGame) {
    // Half a unit at speed 3 takes about 0.17 s, but the enemy first rises without moving, hence
    // the wait of 2 s.
    Enemy& e = PlaceEnemy(0, {0, 0, mode().diePoint->position().z + 0.5f}, true);
    e.speed = 3;
    Seconds(2);
    EXPECT_TRUE(mode().isGameOver);
    EXPECT_EQ(ctx().currentGameState, GameState::Pause);
}

}  // namespace
}  // namespace splurge
