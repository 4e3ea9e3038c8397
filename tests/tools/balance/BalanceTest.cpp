/*
 * Plays seeded bot games and holds their results against limits on survival, kills and crowding,
 * and checks option parsing and report formatting on fixed inputs. Play turns a bot, a seed and a
 * length in minutes into a RunResult, and Seed renders that result for failure messages. The short
 * games run every time, while the whole games skip themselves unless an environment variable is
 * set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "balance/BalanceOptions.h"
#include "balance/BalanceRun.h"
#include "balance/Report.h"

namespace splurge::balance {
namespace {

// A run that fails to start is recorded as a test failure and yields a default RunResult, so the
// caller goes on. ASSERT_TRUE could not be used here, as it returns from a void function only.
RunResult Play(BotKind bot, int seed, double minutes) {
    auto run = PlayRun({bot, seed, minutes, SPLURGE_SOURCE_ASSETS_DIR});
    EXPECT_TRUE(run) << (run ? "" : run.error());
    return run ? *run : RunResult{};
}

std::string Seed(const RunResult& r) {
    return std::string(BotName(r.bot)) + " seed " + std::to_string(r.seed) + ": " + RunJson(r);
}

TEST(Balance, AnIdlePlayerLosesWithinAMinute) {
    for (int seed : {1, 2, 3}) {
        const RunResult r = Play(BotKind::idle, seed, 1);
        EXPECT_TRUE(r.lost) << Seed(r);
        EXPECT_LT(r.survived, 60) << Seed(r);
        EXPECT_EQ(r.kills, 0) << Seed(r);
    }
}

TEST(Balance, AStrongPlayersFirstLevelUpComesWithinHalfAMinute) {
    for (int seed : {1, 2, 3}) {
        const RunResult r = Play(BotKind::strong, seed, 0.5);
        // Has to be an ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(r.firstLevelUp) << Seed(r);
        EXPECT_LE(*r.firstLevelUp, 30) << Seed(r);
        EXPECT_FALSE(r.lost) << Seed(r);
    }
}

TEST(Balance, ASeedRepeatsItsRun) {
    const RunResult a = Play(BotKind::phone, 4, 0.75);
    // A different game in between, so that state left over from one run would show up as a
    // difference between a and b.
    Play(BotKind::sweeper, 5, 0.25);
    const RunResult b = Play(BotKind::phone, 4, 0.75);
    EXPECT_EQ(RunJson(a), RunJson(b));
    // Without this, two runs in which nothing happened would also count as a repeat.
    EXPECT_GT(a.kills, 0) << "the phone player loads by finger and hits";
}

TEST(BalanceOptions, ReadsBotsSeedsMinutesAndOutput) {
    // "--seeds 3" is a count and expands to 1, 2, 3, while "--seed 7" below names a single seed.
    // The frame rate is not given, so 60 is the default.
    auto o = ParseBalanceOptions(
        {"--bot", "strong,phone", "--seeds", "3", "--minutes", "2.5", "--jobs", "4", "--json"});
    ASSERT_TRUE(o) << o.error();
    EXPECT_EQ(o->bots, (std::vector<BotKind>{BotKind::strong, BotKind::phone}));
    EXPECT_EQ(o->seeds, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(o->minutes, 2.5);
    EXPECT_EQ(o->jobs, 4);
    EXPECT_EQ(o->fps, 60);
    EXPECT_TRUE(o->json);
    auto one = ParseBalanceOptions({"--seed", "7", "--bot", "all"});
    ASSERT_TRUE(one) << one.error();
    EXPECT_EQ(one->seeds, std::vector<int>{7});
    EXPECT_EQ(one->bots.size(), 5u);
    // In order: an unknown bot, an empty name after the comma, no seeds, a negative length, a
    // length that is not a number, an option without its value, and an unknown option.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{{"--bot", "ace"},
                                                                                     {"--bot", "strong,"},
                                                                                     {"--seeds", "0"},
                                                                                     {"--minutes", "-1"},
                                                                                     {"--minutes", "nan"},
                                                                                     {"--fps"},
                                                                                     {"--fast"}})
        EXPECT_FALSE(ParseBalanceOptions(bad)) << bad[0];
}

TEST(BalanceReport, OneJsonObjectARun) {
    // firstLevelUp is left unset at first to show that it is written as null. The time 301.256 is
    // rounded to 301.26 in the JSON and appears as 5:01 in the table, being 5 × 60 + 1 seconds.
    RunResult r;
    r.bot = BotKind::toprow;
    r.seed = 3;
    r.survived = 301.256;
    r.lost = true;
    r.level = 12;
    r.kills = 250;
    r.maxAlive = 31;
    EXPECT_EQ(RunJson(r),
              R"({"bot":"toprow","seed":3,"survived_s":301.26,"lost":true,"level":12,"kills":250,)"
              R"("first_levelup_s":null,"max_alive":31})");
    r.firstLevelUp = 9.5;
    EXPECT_NE(RunJson(r).find(R"("first_levelup_s":9.5)"), std::string::npos);
    const std::string table = RunTable({r});
    EXPECT_NE(table.find("toprow"), std::string::npos) << table;
    EXPECT_NE(table.find("5:01"), std::string::npos) << table;
}

// Whole games of up to three quarters of an hour each, too long for the sanitizers' build: they run
// when SPLURGE_BALANCE_LONG is set (SPLURGE_BALANCE_LONG=1 ctest --preset release -R BalanceLong).
class BalanceLongTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the variable's presence counts, so even a value of 0 turns the long games on.
        // Skipping in SetUp keeps the test body from running.
        if (!std::getenv("SPLURGE_BALANCE_LONG"))
            GTEST_SKIP() << "set SPLURGE_BALANCE_LONG to play whole games";
    }
};

TEST_F(BalanceLongTest, APlayerWhoAlwaysTakesTheTopRowLastsFiveMinutesInTheMedian) {
    std::vector<double> times;
    for (int seed = 1; seed <= 5; ++seed) times.push_back(Play(BotKind::toprow, seed, 5).survived);
    std::sort(times.begin(), times.end());
    // After sorting, index 2 of the five times is the median, so two seeds may fall short of 300
    // seconds without failing the test.
    EXPECT_GE(times[2], 5 * 60);
}

struct WholeGame {
    BotKind bot;
    double fromMinutes;  // the bot survives at least this long
    double byMinutes;    // and loses by then
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter instead of
// its raw bytes.
void PrintTo(const WholeGame& game, std::ostream* out) {
    *out << BotName(game.bot) << " from " << game.fromMinutes << " to " << game.byMinutes << " minutes";
}

class BalanceLong : public ::testing::TestWithParam<std::tuple<WholeGame, int>> {
protected:
    void SetUp() override {
        if (!std::getenv("SPLURGE_BALANCE_LONG"))
            GTEST_SKIP() << "set SPLURGE_BALANCE_LONG to play whole games";
    }
};

constexpr int kFrameBudget = 150;  // enemies on the field at once

TEST_P(BalanceLong, TheGameEndsInTimeWithinTheFrameBudget) {
    const auto& [game, seed] = GetParam();
    // Plays five minutes past the limit, so a bot that lasts too long is seen to do so. The strong
    // bot gets 45 minutes and must lose between 1200 and 2400 seconds.
    const RunResult r = Play(game.bot, seed, game.byMinutes + 5);
    EXPECT_TRUE(r.lost) << Seed(r);
    EXPECT_GE(r.survived, game.fromMinutes * 60) << Seed(r);
    EXPECT_LE(r.survived, game.byMinutes * 60) << Seed(r);
    EXPECT_LE(r.maxAlive, kFrameBudget) << Seed(r);
}

// Three games with five seeds each make 15 tests. The sweeper's lower bound of 0 sets no minimum.
// The last argument names each test by bot and seed, joined with an underscore because test names
// allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Seeds, BalanceLong,
                         ::testing::Combine(::testing::Values(WholeGame{BotKind::strong, 20, 40},
                                                              WholeGame{BotKind::phone, 8, 30},
                                                              WholeGame{BotKind::sweeper, 0, 40}),
                                            ::testing::Values(1, 2, 3, 4, 5)),
                         [](const auto& info) {
                             return std::string(BotName(std::get<0>(info.param).bot)) + "_seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace splurge::balance
