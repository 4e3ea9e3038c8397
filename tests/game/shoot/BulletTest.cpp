#include <gtest/gtest.h>

#include "ShootGame.h"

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

}  // namespace
}  // namespace splurge
