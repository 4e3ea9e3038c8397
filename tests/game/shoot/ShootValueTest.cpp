/*
 * Checks the shooter's value set: its field table, how taken offers turn into commands, and the
 * preview of an offer. Offers are parsed into commands first, then reached through the
 * levelUpConfigs pointer, and RefreshValue recomputes the fields from them. PreviewChange builds
 * on that state and has to leave it as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shoot/ShootValue.h"

using engine::FieldValue;
using splurge::LevelUpConfig;
using splurge::ShootValue;

TEST(ShootValueTest, FieldsInOrderWithTheirInitialValues) {
    // The literals carry the field's kind as well as its number, such as int32_t{5} against 15.0f.
    const std::vector<std::pair<std::string, FieldValue>> expected{
        {"maxBullet", 15.0f},       {"addBulletCount", int32_t{5}},
        {"shootRate", 0.35f},       {"damage", 1.0f},
        {"beatBackDiatance", 0.5f}, {"bulletSpeed", 30.0f},
        {"bulletDistance", 50.0f},  {"passCount", int32_t{0}},
        {"autoClickButton", false}, {"autoClickButtonTime", 12.0f},
        {"autoLoad", false},        {"autoLoadTime", 12.0f},
        {"expMulti", 1.0f},         {"jingzun", 6.0f},
        {"bulletCount", 1.0f},      {"enemySpeedMulti", 1.0f},
        {"enemyDieBoom", 0.0f},
    };
    ShootValue values;
    const auto& fields = ShootValue::Fields().fields();
    // The loop indexes both lists by the expected size, so a different length has to stop the test
    // here.
    ASSERT_EQ(fields.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(fields[i].name(), expected[i].first);
        EXPECT_EQ(*engine::ReadField(values, expected[i].first), expected[i].second) << expected[i].first;
    }
}

TEST(ShootValueTest, TakenOffersRepeatTheirCommandsPerTake) {
    ShootValue values;
    values.Init();
    std::vector<LevelUpConfig> offers(4);
    offers[0].valueChange = "maxBullet+5";
    offers[0].currentCount = 2;
    offers[1].valueChange = "shootRate*1.2\nautoLoad=true";
    offers[1].currentCount = 2;
    offers[2].valueChange = "damage+100";  // never taken
    // Parsing needs just the field table, so it works before levelUpConfigs is set. The fourth
    // offer is left out to keep its command list empty.
    for (int i = 0; i < 3; ++i) offers[i].commands = *values.GetValueCommadByString(offers[i].valueChange);
    offers[3].currentCount = 1;  // taken but not parsed: contributes nothing

    EXPECT_TRUE(values.GetAllCommand().empty()) << "no offers yet";
    // The set holds a pointer to the test's vector, so later edits to currentCount count at the
    // next refresh. The vector has to stay alive for as long as the set is refreshed.
    values.levelUpConfigs = &offers;
    const auto all = values.GetAllCommand();
    std::vector<std::string> names;
    for (const auto& cmd : all) names.push_back(cmd.valueName);
    // An offer's whole command list repeats per take: shootRate, autoLoad, shootRate, autoLoad,
    // not each command twice in a row.
    EXPECT_EQ(names, (std::vector<std::string>{"maxBullet", "maxBullet", "shootRate", "autoLoad", "shootRate",
                                               "autoLoad"}));

    ASSERT_TRUE(values.RefreshValue());
    EXPECT_EQ(values.maxBullet, 25);
    EXPECT_FLOAT_EQ(values.shootRate, 0.35f * 1.2f * 1.2f);
    EXPECT_TRUE(values.autoLoad);
    EXPECT_EQ(values.damage, 1);

    // With no takes left its two +5 commands vanish, and the refresh goes back to the initial 15
    // instead of subtracting from 25.
    offers[0].currentCount = 0;
    ASSERT_TRUE(values.RefreshValue());
    EXPECT_EQ(values.maxBullet, 15);
}

TEST(ShootValueTest, PreviewShowsBeforeAndAfterOnTopOfTheTakenOffersAndChangesNothing) {
    ShootValue values;
    values.Init();
    std::vector<LevelUpConfig> offers(1);
    offers[0].valueChange = "maxBullet+5";
    offers[0].currentCount = 1;
    offers[0].commands = *values.GetValueCommadByString(offers[0].valueChange);
    values.levelUpConfigs = &offers;
    ASSERT_TRUE(values.RefreshValue());
    ASSERT_EQ(values.maxBullet, 20);

    // An offer of three fields, one of them twice: each field once, in the order first touched.
    const auto offer =
        *values.GetValueCommadByString("maxBullet*2\nautoLoad=true\nmaxBullet+1\nshootRate*0.5");
    int refreshes = 0;
    values.OnValueRefreshEvent.Add([&] { ++refreshes; });
    auto preview = values.PreviewChange(offer);
    ASSERT_TRUE(preview) << preview.error();
    ASSERT_EQ(preview->size(), 3u);
    // The offer's commands join the taken +5 before the arithmetic, and additions go first: (15 +
    // 5 + 1) x 2 = 42. Halving a float is exact, so 0.175f can be compared without a tolerance.
    const std::pair<const char*, engine::FieldValue> after[] = {
        {"maxBullet", 42.0f}, {"autoLoad", true}, {"shootRate", 0.175f}};
    const engine::FieldValue before[] = {20.0f, false, 0.35f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*preview)[i].valueName, after[i].first);
        EXPECT_EQ((*preview)[i].before, before[i]) << after[i].first;
        EXPECT_EQ((*preview)[i].after, after[i].second) << after[i].first;
    }
    EXPECT_EQ(values.maxBullet, 20) << "the preview is undone";
    EXPECT_FALSE(values.autoLoad);
    EXPECT_FLOAT_EQ(values.shootRate, 0.35f);
    {
        splurge::ValueChangeCommand none;
        // The address of a command could serve as the changer of a temporary change, so a lookup
        // by each one shows that the preview left none behind.
        for (const auto& c : offer) EXPECT_FALSE(values.GetValueTemporary(&c, none));
    }
    // A preview is visible to listeners: the refresh event is raised twice, although the fields
    // end as they began.
    EXPECT_EQ(refreshes, 2);
    EXPECT_TRUE(values.PreviewChange({})->empty());
}
