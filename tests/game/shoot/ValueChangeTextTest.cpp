/*
 * Follows offers from command text to the line a player reads, using the language file of the
 * source tree. Each command text is parsed, previewed against a fresh value set and turned into
 * text by ValueChangeText. The run repeats per language, because units and the words for on and
 * off come out differently while the numbers stay the same.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/shoot/ShootValue.h"
#include "game/shoot/ValueChangeText.h"
#include "support/StandInGame.h"

namespace splurge {
namespace {

std::string ShippedTable() {
    // A file that cannot be opened yields an empty string, for which UseTable passes no asset.
    std::ifstream file(std::string(SPLURGE_SOURCE_ASSETS_DIR) + "/lang/lang.json");
    std::stringstream table;
    table << file.rdbuf();
    return table.str();
}

// Every offer of the shooter's data, as its row reads in each language: units, no field names and
// no float noise.
TEST(ValueChangeTextTest, OffersReadInThePlayersUnits) {
    // The left side is the field's initial value, the right side the value after the offer: 0.35 x
    // 0.8 = 0.28. A fraction can read as a percentage, as 0.2 does with 20%, and an offer of two
    // fields joins its parts with a comma.
    const struct {
        const char* commands;
        const char* cn;
        const char* en;
    } cases[] = {
        {"maxBullet+5", "15 → 20", "15 → 20"},
        {"shootRate*0.8", "0.35秒 → 0.28秒", "0.35 s → 0.28 s"},
        {"autoClickButton=true", "关 → 开", "Off → On"},
        {"autoClickButtonTime*0.6", "12秒 → 7.2秒", "12 s → 7.2 s"},
        {"enemyDieBoom+0.2", "0% → 20%", "0% → 20%"},
        {"jingzun*0.5", "6° → 3°", "6° → 3°"},
        {"beatBackDiatance+0.5", "0.5米 → 1米", "0.5 m → 1 m"},
        {"expMulti+0.5", "×1 → ×1.5", "×1 → ×1.5"},
        {"bulletSpeed+10\nbulletDistance+15", "30米/秒 → 40米/秒, 50米 → 65米",
         "30 m/s → 40 m/s, 50 m → 65 m"},
        {"autoLoad=true\nautoLoadTime*0.5", "关 → 开, 12秒 → 6秒", "Off → On, 12 s → 6 s"},
        {"damage+1", "1 → 2", "1 → 2"},
    };
    for (const char* language : {"cn", "en"}) {
        // A new game per language, so no table already read in the other language is reused.
        testing::StandInGame game;
        game.context.settingData.language = language;
        game.UseTable(ShippedTable());
        for (const auto& c : cases) {
            // A new set without taken offers per case, so each preview starts from the initial
            // values.
            ShootValue values;
            values.Init();
            auto commands = values.GetValueCommadByString(c.commands);
            ASSERT_TRUE(commands) << commands.error();
            auto preview = values.PreviewChange(*commands);
            ASSERT_TRUE(preview) << preview.error();
            EXPECT_EQ(ValueChangeText(game.lang(), *preview), std::string(language) == "cn" ? c.cn : c.en)
                << language << ": " << c.commands;
        }
    }
}

}  // namespace
}  // namespace splurge
