/*
 * Checks how a message, an amount and a unit are joined into one line, first through JoinWords and
 * then through the counter's CostText, which multiplies the amount before joining.
 */
#include <gtest/gtest.h>

#include "game/flow/MainUI.h"
#include "game/flow/TitlePanel.h"
#include "game/lang/WordJoin.h"

namespace splurge {
namespace {

TEST(WordJoinTest, ChineseRunsTogetherOtherLanguagesTakeOneSpaceBetweenWords) {
    const struct {
        const char* message;
        const char* amount;
        const char* unit;
        const char* cn;
        const char* en;
    } cases[] = {
        {"hug the boss", "3", "times", "hug the boss3times", "hug the boss 3 times"},
        {"drugs", "1", "克", "drugs1克", "drugs 1 克"},
        {"Phone battery drained:", "0.2", "%", "Phone battery drained:0.2%", "Phone battery drained: 0.2%"},
        {"", "0", "", "0", "0"},
        {"hugs ", "2", " hugs", "hugs 2 hugs", "hugs 2 hugs"},
        {"拥抱", "1.5", "个", "拥抱1.5个", "拥抱 1.5 个"},
    };
    for (const char* language : {"cn", "en"}) {
        const bool cn = std::string(language) == "cn";
        // In "cn" the parts are simply concatenated. In "en" a space goes between words, but none
        // before "%", none around an empty part, and no second one where a part already brings its
        // own, as "hugs " and " hugs" do.
        for (const auto& c : cases)
            EXPECT_EQ(JoinWords(language, {c.message, c.amount, c.unit}), cn ? c.cn : c.en)
                << language << ": " << c.message;
    }
}

// The counter composes its cost the same way; a product beyond the float range shows the largest
// finite value, not "Infinity".
TEST(WordJoinTest, CostsAreComposedAndNeverInfinite) {
    EXPECT_EQ(MainUI::CostText({"hug the boss", 1, "times"}, 3, "en"), "hug the boss 3 times");
    // 3.4e38 times 2 is beyond the float range, so the cost is held at the largest finite float,
    // with its sign kept in the case below.
    EXPECT_EQ(MainUI::CostText({"", 3.4e38f, ""}, 2, "en"), "340282346638528859811704183484516925440");
    EXPECT_EQ(MainUI::CostText({"", -3.4e38f, ""}, 2, "en"), "-340282346638528859811704183484516925440");
}

}  // namespace
}  // namespace splurge
