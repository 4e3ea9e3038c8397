#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/LogCapture.h"
#include "support/StandInGame.h"

namespace splurge {
namespace {

// The shipped table: every text the game looks up loads cleanly in both languages, the Chinese
// text being the key itself and the English one fully resolved.
TEST(MutilangTableFileTest, EveryLookedUpKeyHasChineseAndEnglish) {
    std::ifstream file(std::string(SPLURGE_SOURCE_ASSETS_DIR) + "/lang/lang.json");
    ASSERT_TRUE(file);
    std::stringstream table;
    table << file.rdbuf();
    struct Row {
        const char* key;
        const char* en;
    } rows[] = {
        {"但代价是", "But the cost is"},
        {"请输入代价", "Please enter the cost"},
        {"请输入数量", "Please enter the amount"},
        {"请输入单位", "Please enter the unit"},
        {"代价包含敏感词汇", "The cost contains sensitive words"},
        {"单位包含敏感词汇", "The unit contains sensitive words"},
    };
    for (const char* language : {"cn", "en"}) {
        testing::StandInGame game;
        game.UseTable(table.str());
        game.context.settingData.language = language;
        testsupport::LogCapture log;
        for (const Row& row : rows)
            EXPECT_EQ(game.lang().GetMuti(row.key), std::string(language) == "cn" ? row.key : row.en);
        EXPECT_TRUE(log.lines().empty()) << language;
    }
}

}  // namespace
}  // namespace splurge
