/*
 * Checks how the word list is cut into entries and which texts it flags. Cutting splits at line
 * feeds and keeps empty pieces and carriage returns, so the matching has to cope with both. A text
 * is flagged if it lies inside an entry or if it holds a listed word. The last test applies the
 * same matching to the list that the game loads at start-up.
 */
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
    // Each line feed adds one piece: two of them alone give three empty entries, and an empty text
    // still gives one.
    for (const auto& c : cases) EXPECT_EQ(MinGanCiManager::Cut(c.text), c.pieces) << c.text;
}

TEST(MinGanCiManager, FlagsTextsInsideAnEntryAndTextsThatHoldAListedWord) {
    MinGanCiManager words;
    // One entry keeps its carriage return and two are empty. Longer texts must still match the
    // word without the carriage return, and the empty entries must not make every text match.
    words.minganciHash = MinGanCiManager::Cut("赌博\n毒品\r\nabc\n\nScam\n");
    const struct {
        const char* text;
        bool flagged;
    } cases[] = {
        {"毒品", true},   {"毒", true},     {"品", true},       {"博", true},
        {"b", true},      {"", true},       {"\r", true},        // inside a listed entry
        {"买毒品", true}, {"毒品们", true}, {"赌博毒品", true},  // a listed word with more around it
        {"Abc", true},    {"xABCx", true},  {"a scam!", true},  {"SCAMMER", true},
        {"品毒", false},  {"毒 品", false}, {"ab c", false},    {"猫", false},
    };
    // Upper and lower case are treated alike when a text holds a listed word, as with SCAMMER and
    // Scam. Characters in another order or split by a blank do not match.
    for (const auto& c : cases) EXPECT_EQ(words.InMinGanCi(c.text), c.flagged) << c.text;

    for (const char* list : {"", "\n\n", "\r\n"}) {
        MinGanCiManager empty;
        empty.minganciHash = MinGanCiManager::Cut(list);
        EXPECT_FALSE(empty.InMinGanCi("")) << "empty entries list no word";
        EXPECT_FALSE(empty.InMinGanCi("a"));
    }
}

using MinGanCiGameTest = testing::GameFixture;

TEST_F(MinGanCiGameTest, ReadsTheGamesWordListAtStartUp) {
    const MinGanCiManager& words = *ctx().minGanCiManager;
    ASSERT_FALSE(words.minganciHash.empty());
    for (const char* flagged : {"毒品", "买毒品", "Gambling", "online PORN"})
        EXPECT_TRUE(words.InMinGanCi(flagged)) << flagged;
    // Because parts of an entry are flagged too, a new list word that contains one of these, even
    // the single letter x, would block it in custom offers.
    for (const char* harmless : {"拥抱", "头发", "个", "根", "次", "hug", "hugs", "kg", "x"})
        EXPECT_FALSE(words.InMinGanCi(harmless)) << harmless << " must stay usable in a custom offer";
}

}  // namespace
}  // namespace splurge
