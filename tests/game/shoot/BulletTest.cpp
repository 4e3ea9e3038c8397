/*
 * Tests how a bullet ends, by a hit, after passing through enemies or at the end of its range, and
 * what an explosion does. The fixture spawns nothing by itself, so bullets meet only the enemies a
 * test places. Results are read from enemy health and from the bullet's isDie.
 */
#include <gtest/gtest.h>

#include "ShootGame.h"
#include "game/scatter/Behavior.h"

namespace splurge {
namespace {

class BulletTest : public testing::ShootGame {};

TEST_F(BulletTest, ABulletHitsTheEnemyInFront) {
    Enemy& e = PlaceEnemy(0, {0, 0, 8});
    Bullet& b = FireAt({0, 0.3f, 3});
    Seconds(0.5);
    EXPECT_TRUE(b.isDie);
    EXPECT_FLOAT_EQ(e.hp, 1);
}

TEST_F(BulletTest, PassCountsDecideHowManyEnemiesABulletHits) {
    for (int pass : {0, 1}) {
        values().passCount = pass;
        // The second round plays 20 units further on, away from the enemies left by the first.
        Enemy& first = PlaceEnemy(0, {0, 0, 8 + 20.0f * pass});
        Enemy& second = PlaceEnemy(0, {0, 0, 11 + 20.0f * pass});
        Bullet& b = FireAt({0, 0.3f, 4 + 20.0f * pass});
        Seconds(0.6);
        EXPECT_EQ(first.hp, 1) << pass;
        EXPECT_EQ(second.hp, pass == 1 ? 1 : 2) << pass;
        EXPECT_TRUE(b.isDie);
    }
}

TEST_F(BulletTest, AnUnhitBulletExpiresAfterItsDistance) {
    Bullet& b = FireAt({-8, 0.3f, 3});
    // The two waits enclose the bullet's lifetime: alive at 1.6 s, expired by 1.75 s.
    Seconds(1.6);
    EXPECT_FALSE(b.isDie);
    Seconds(0.15);
    EXPECT_TRUE(b.isDie);
    EXPECT_EQ(b.anim->currentStateName(), "bulletDie");
    EXPECT_FALSE(b.clder->enabled());
}

TEST_F(BulletTest, AnExplosionHitsTwiceWithTwiceTheCurrentDamageAndSparesNotes) {
    values().damage = 3;  // taken after the blast template was made
    Enemy& e = PlaceEnemy(3, {0, 0, 20});
    // Enough health to survive both hits, 20 - 12 = 8, so their number can be read from what is
    // left.
    e.hp = 20;
    gm().behavior->ClickButton();
    gm().behavior->ButtonUp();
    mode().CreatBoom({0, 0, 20});
    Seconds(0.3);
    EXPECT_EQ(e.hp, 20 - 2 * 6);  // trigger contact, then the check at 0.2 s
    Seconds(1);
    EXPECT_EQ(gm().behavior->moneys.size(), 1u);
}

}  // namespace
}  // namespace splurge
