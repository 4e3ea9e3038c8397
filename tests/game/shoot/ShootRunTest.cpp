/*
 * Drives a run's counters by hand, with no engine or scene: starting it, adding bullets and
 * experience, and advancing the spawn timer. The experience table is passed in again at each call
 * that needs it. Callbacks registered on the run's events record how often changes are raised and
 * in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shoot/ShootRun.h"

using splurge::ExpConfig;
using splurge::ShootRun;

namespace {

// Each row pairs a start level with the experience one level costs. A row applies above its start
// level, so {3, 8} still leaves level 3 at 5 and asks for 8 from level 4.
const std::vector<ExpConfig> kTable{{0, 5}, {3, 8}, {6, 12}};

}  // namespace

TEST(ShootRunTest, StartsAFreshGameAndKeepsTheSpawnTimer) {
    ShootRun run;
    run.bulletCount = 7;
    run.exp = 3;
    run.level = 4;
    run.time = 12;
    run.currentDiffcult = 2;
    run.spawnEnemyTimer = 0.4f;
    run.Start(kTable, 15);
    EXPECT_EQ(run.bulletCount, 0);
    EXPECT_EQ(run.bulletCapacity, 15);
    EXPECT_EQ(run.exp, 0);
    EXPECT_EQ(run.level, 1);
    EXPECT_EQ(run.nextLevelExp, 5);
    EXPECT_EQ(run.time, 0);
    EXPECT_EQ(run.currentDiffcult, 0);
    EXPECT_FLOAT_EQ(run.spawnEnemyTimer, 0.4f);
}

TEST(ShootRunTest, AmmunitionStaysWithinTheCapacityAndEveryChangeIsRaised) {
    ShootRun run;
    int raised = 0;
    run.OnAmmunitionChanged.Add([&] { ++raised; });
    // The count goes to 5, then 25 is cut to 15, then -25 is lifted to 0. The fourth call leaves
    // it at 0 and still raises the event, hence 4.
    run.AddBullets(5, 15);
    run.AddBullets(20, 15);
    EXPECT_EQ(run.bulletCount, 15);
    run.AddBullets(-40, 15);
    EXPECT_EQ(run.bulletCount, 0);
    run.AddBullets(3, -2);
    EXPECT_EQ(run.bulletCount, 0) << "a negative capacity holds nothing";
    EXPECT_EQ(raised, 4);
}

TEST(ShootRunTest, ALevelUpIsRaisedBeforeTheExperienceChange) {
    ShootRun run;
    run.Start(kTable, 15);
    std::vector<std::string> order;
    run.OnLevelUp.Add([&] { order.push_back("level " + std::to_string(run.level)); });
    run.OnExpChanged.Add([&] { order.push_back("exp " + std::to_string(static_cast<int>(run.exp))); });
    run.AddExp(4, kTable);
    // 4 + 2 = 6 passes the 5 needed, so the level rises and the remaining 1 carries over.
    run.AddExp(2, kTable);
    EXPECT_EQ(order, (std::vector<std::string>{"exp 4", "level 2", "exp 1"}));
    EXPECT_EQ(run.nextLevelExp, 5);
    run.AddExp(4, kTable);  // level 3
    EXPECT_EQ(run.level, 3);
    EXPECT_EQ(run.nextLevelExp, 5) << "the row of start level 3 counts from level 4";
    run.AddExp(5, kTable);
    EXPECT_EQ(run.level, 4);
    EXPECT_EQ(run.nextLevelExp, 8);
}

TEST(ShootRunTest, TheSpawnTimerIsDueOncePastTheNextSpawnTime) {
    ShootRun run;
    run.nextSpawnEnemyTime = 1;
    EXPECT_FALSE(run.SpawnDue(0.6f));
    EXPECT_FALSE(run.SpawnDue(0.4f)) << "at the time exactly it is not due yet";
    // 0.6 + 0.4 + 0.1 = 1.1 is past 1. The timer then restarts at 0 and the 0.1 beyond the spawn
    // time is dropped.
    EXPECT_TRUE(run.SpawnDue(0.1f));
    EXPECT_EQ(run.spawnEnemyTimer, 0);
}
