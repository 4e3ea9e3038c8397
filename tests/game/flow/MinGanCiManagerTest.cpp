#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/flow/MinGanCiManager.h"
#include "support/GameFixture.h"

namespace splurge {
namespace {

using Pieces = std::vector<std::string>;

TEST(MinGanCiManager, CutKeepsEveryPieceBetweenLineFeeds) {
    const struct {
        const char* text;
        Pieces pieces;
    } cases[] = {
        {"", {""}},
        {"赌博", {"赌博"}},
        {"赌博\n毒品", {"赌博", "毒品"}},
        {"赌博\n", {"赌博", ""}},              // a final line break adds an empty entry
        {"赌博\r\n毒品", {"赌博\r", "毒品"}},  // the carriage return stays in its entry
        {"\n\n", {"", "", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(MinGanCiManager::Cut(c.text), c.pieces) << c.text;
}

TEST(MinGanCiManager, FlagsTextsThatOccurInsideAnEntry) {
    MinGanCiManager words;
    words.minganciHash = MinGanCiManager::Cut("赌博\n毒品\r\nabc");
    const struct {
        const char* text;
        bool flagged;
    } cases[] = {
        {"毒品", true},  {"毒", true},        {"品", true},  {"博", true},
        {"b", true},     {"毒品们", false},  // a listed word with more after it is not inside any entry
        {"品毒", false}, {"Abc", false},      {"猫", false}, {"", true},
        {"\r", true},    {"赌博毒品", false},
    };
    for (const auto& c : cases) EXPECT_EQ(words.InMinGanCi(c.text), c.flagged) << c.text;

    MinGanCiManager empty;
    empty.minganciHash = MinGanCiManager::Cut("");
    EXPECT_TRUE(empty.InMinGanCi("")) << "an empty list still has one empty entry";
    EXPECT_FALSE(empty.InMinGanCi("a"));
}

using MinGanCiGameTest = testing::GameFixture;

TEST_F(MinGanCiGameTest, ReadsTheGamesWordListAtStartUp) {
    const MinGanCiManager& words = *ctx().minGanCiManager;
    ASSERT_FALSE(words.minganciHash.empty());
    EXPECT_TRUE(words.InMinGanCi("毒品"));
    for (const char* harmless : {"拥抱", "头发", "个", "根", "次", "hug", "kg"})
        EXPECT_FALSE(words.InMinGanCi(harmless)) << harmless << " must stay usable in a custom offer";
}

}  // namespace
}  // namespace splurge
