#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shoot/ShootValue.h"

using engine::FieldValue;
using splurge::LevelUpConfig;
using splurge::ShootValue;

TEST(ShootValueTest, FieldsInOrderWithTheirInitialValues) {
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
    for (int i = 0; i < 3; ++i) offers[i].commands = *values.GetValueCommadByString(offers[i].valueChange);
    offers[3].currentCount = 1;  // taken but not parsed: contributes nothing

    EXPECT_TRUE(values.GetAllCommand().empty()) << "no offers yet";
    values.levelUpConfigs = &offers;
    const auto all = values.GetAllCommand();
    std::vector<std::string> names;
    for (const auto& cmd : all) names.push_back(cmd.valueName);
    EXPECT_EQ(names, (std::vector<std::string>{"maxBullet", "maxBullet", "shootRate", "autoLoad", "shootRate",
                                               "autoLoad"}));

    ASSERT_TRUE(values.RefreshValue());
    EXPECT_EQ(values.maxBullet, 25);
    EXPECT_FLOAT_EQ(values.shootRate, 0.35f * 1.2f * 1.2f);
    EXPECT_TRUE(values.autoLoad);
    EXPECT_EQ(values.damage, 1);

    offers[0].currentCount = 0;
    ASSERT_TRUE(values.RefreshValue());
    EXPECT_EQ(values.maxBullet, 15);
}
