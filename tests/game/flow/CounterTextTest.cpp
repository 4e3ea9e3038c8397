/*
 * Checks the texts that the counter and the title show for money, costs and offers, and how a
 * typed price becomes a number. The formatting functions are called directly with taps, prices and
 * a language, so most cases need no running game. The last two tests start the game, to go through
 * its built-in offers and to use the real title panel.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/flow/GameManager.h"
#include "game/flow/MainUI.h"
#include "game/flow/TitlePanel.h"
#include "support/GameFixture.h"

namespace splurge {
namespace {

// The larger unit starts above 10000, not at it: 10000 keeps the small unit, while 10001 is
// divided by 10000 and gives 1.0001. Trailing zeros are dropped, so 20000 shows as 2.
TEST(MainUI, MoneyTextSwitchesToYiAfterTenThousandTaps) {
    const struct {
        int32_t taps;
        const char* text;
    } cases[] = {
        {0, "$0万"},
        {1, "$1万"},
        {9999, "$9999万"},
        {10000, "$10000万"},
        {10001, "$1.0001亿"},
        {15000, "$1.5亿"},
        {20000, "$2亿"},
        {123456, "$12.3456亿"},
        {16777217, "$1677.7217亿"},  // the count is exact in 64-bit floating point
    };
    for (const auto& c : cases) EXPECT_EQ(MainUI::MoneyText(c.taps, "cn"), c.text) << c.taps;
}

TEST(MainUI, CostTextIsMessagePriceTimesTapsAndUnit) {
    const PayData hugs{"拥抱", 0.5f, "个"};
    EXPECT_EQ(MainUI::CostText(hugs, 0, "cn"), "拥抱0个");
    EXPECT_EQ(MainUI::CostText(hugs, 3, "cn"), "拥抱1.5个");
    EXPECT_EQ(MainUI::CostText({"头发", 1, "根"}, 10001, "cn"), "头发10001根");
    EXPECT_EQ(MainUI::CostText({"白嫖！没有任何代价", 0, ""}, 42, "cn"), "白嫖！没有任何代价0");
    // 16777217 is 2^24 + 1, which a 32-bit float cannot hold, so the product rounds to 16777216.
    // The money text above keeps the last digit for the same count.
    EXPECT_EQ(MainUI::CostText({"", 1, ""}, 16777217, "cn"), "16777216") << "a 32-bit product";
}

// Blanks around a number are accepted, but blanks or commas inside it are not. 1e39 is beyond the
// largest float, about 3.4e38, and therefore counts as not finite.
TEST(TitlePanel, ReadsTypedPricesAsFiniteFloats) {
    const struct {
        const char* text;
        float price;
    } cases[] = {
        {"0.5", 0.5f},
        {" 12 ", 12},
        {"+5", 5},
        {"-2", -2},
        {"1e3", 1000},
        {"1E-7", 1e-7f},
        {"3.4e38", 3.4e38f},
        {"65536.3046875", 65536.3046875f},
        // Not a finite number: the price is 0, so the counter never shows NaN.
        {"", 0},
        {"abc", 0},
        {"1,5", 0},
        {"1 000", 0},
        {"∞", 0},
        {"NaN", 0},
        {"Infinity", 0},
        {"-Infinity", 0},
        {"1e39", 0},
        {"１２", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(TitlePanel::ReadPrice(c.text), c.price) << c.text;
}

using BuiltInOfferTest = testing::GameFixture;

TEST_F(BuiltInOfferTest, EveryBuiltInOfferShowsACostFromTheFirstTap) {
    // Without this guard the loop below would pass on an empty list of offers.
    ASSERT_FALSE(gm().systemPayDatas.empty());
    for (const PayData& offer : gm().systemPayDatas)
        EXPECT_NE(MainUI::CostText(offer, 1, ctx().LanguageId()), offer.message + "0" + offer.unit)
            << offer.message << " at " << offer.price << " a tap";
}

using OfferTextTest = testing::GameFixture;

TEST_F(OfferTextTest, OfferTextIsPrefixColonLineBreakMessagePriceUnit) {
    EXPECT_EQ(gm().titlePanel->OfferText({"头发", 1, "根"}), "但代价是:\n头发1根");
    EXPECT_EQ(gm().titlePanel->OfferText({"拥抱", 0.5f, "个"}), "但代价是:\n拥抱0.5个");
    EXPECT_EQ(gm().titlePanel->OfferText({"a", 1e-7f, "b"}), "但代价是:\na1E-07b");
    // The price shows the fewest digits that still give the same float. Floats near 65536 are
    // 1/128 apart, so 65536.30 would read back as a neighbour, while 65536.305 does not.
    EXPECT_EQ(gm().titlePanel->OfferText({"a", 65536.3046875f, "b"}), "但代价是:\na65536.305b");
}

}  // namespace
}  // namespace splurge
