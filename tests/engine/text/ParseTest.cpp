/*
 * Pins which texts the parsers accept and which they refuse. Surrounding whitespace is allowed,
 * but the rest of the text must be consumed entirely, so trailing characters are a failure and not
 * a partial result. Out-of-range integers are refused, whereas floating-point text overflows to
 * infinity or underflows to zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/text/Parse.h"

using namespace engine;

TEST(TextParse, Int) {
    const struct {
        const char* text;
        int32_t value;
    } accepted[] = {
        {"5", 5},
        {" 42 ", 42},
        {"+7", 7},
        {"-0", 0},
        {"007", 7},
        {"\t12\r\n", 12},
        {"2147483647", std::numeric_limits<int32_t>::max()},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.text);
        const auto v = ParseInt(c.text);
        ASSERT_TRUE(v) << v.error();
        EXPECT_EQ(*v, c.value);
    }
    // The two ten-digit rows lie one step outside the int32_t range on either side. The last row
    // is a full-width digit, which does not count as a digit here.
    for (const char* text : {"", " ", "+", "-", "2147483648", "-2147483649", "99999999999999999999", "1.5",
                             "1e3", "abc", "12a", "- 1", "0x10", "1 2", "１"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseInt(text));
    }
}

// An exponent too large for an integer type must still parse: it gives infinity, or zero when the
// digits before it are zero.
TEST(TextParse, Double) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        double value;
    } accepted[] = {
        {"1.5", 1.5},
        {" -2.5e3 ", -2500},
        {".5", 0.5},
        {"5.", 5},
        {"1E+5", 1e5},
        {"+1e-2", 0.01},
        {"0.1", 0.1},
        {"Infinity", inf},
        {"-infinity", -inf},
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e-400", 0},
        {"1e99999999999999999999", inf},
        {"0e999999", 0},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.text);
        const auto v = ParseDouble(c.text);
        ASSERT_TRUE(v) << v.error();
        EXPECT_EQ(*v, c.value);
    }
    // Negative zero compares equal to zero and NaN is unequal even to itself, so neither could be
    // checked in the table above.
    EXPECT_TRUE(std::signbit(*ParseDouble("-0")));
    EXPECT_TRUE(std::isnan(*ParseDouble("NaN")));
    EXPECT_TRUE(std::isnan(*ParseDouble(" nan ")));
    for (const char* text : {"", " ", ".", "e5", "1e", "1e+", "1.2.3", "0x1p3", "inf", "1,5", "--1", "1 2",
                             "+-1", "1e5.0", "five"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseDouble(text));
    }
}

// The smallest positive float is about 1.4e-45. 1e-46 is under half of it and rounds to zero,
// while 1e-45 is over half and rounds up to it.
TEST(TextParse, FloatRoundsOnceToFloat) {
    EXPECT_EQ(*ParseFloat("0.8"), 0.8f);
    EXPECT_EQ(*ParseFloat("3.4028235e38"), std::numeric_limits<float>::max());
    EXPECT_EQ(*ParseFloat("1e39"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(*ParseFloat("-1e39"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(*ParseFloat("1e-46"), 0.0f);
    EXPECT_GT(*ParseFloat("1e-45"), 0.0f);
    EXPECT_FALSE(ParseFloat("0.8f"));
}

TEST(TextParse, Bool) {
    for (const char* text : {"true", "TRUE", " True\n"}) EXPECT_EQ(ParseBool(text).value(), true) << text;
    for (const char* text : {"false", "False"}) EXPECT_EQ(ParseBool(text).value(), false) << text;
    for (const char* text : {"", "yes", "1", "tru", "truee"}) EXPECT_FALSE(ParseBool(text)) << text;
}
