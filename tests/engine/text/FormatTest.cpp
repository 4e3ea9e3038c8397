/*
 * Pins the text that numbers and composite formats turn into, mostly through tables of input and
 * expected text. Numbers without a pattern get the shortest digits of their own type, while
 * patterns round the exact binary value. The checked calls, FormatNumber and Format, hand back
 * either text or an error, so the tests test the result before dereferencing it; ToString with a
 * pattern returns plain text and reports a bad pattern through the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "support/LogCapture.h"

using namespace engine;

// The rows fix where plain digits give way to an exponent: 1e14 is written out but 1e15 is not,
// and 0.0001 is written out but 0.00001 is not. Exponents have at least two digits, as in 1E-05,
// and a plus sign when positive. Negative zero keeps its sign here, unlike under the patterns
// tested further down.
TEST(TextFormat, GeneralTextOfDoubles) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.5, "0.5"},
        {12, "12"},
        {1000, "1000"},
        {9999, "9999"},
        {10001 / 10000.0, "1.0001"},
        {15000 / 10000.0, "1.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {static_cast<double>(0.8f), "0.800000011920929"},
        {1e14, "100000000000000"},
        {123456789012345.6, "123456789012345.6"},
        {1e15, "1E+15"},
        {1e20, "1E+20"},
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {-2.5e-10, "-2.5E-10"},
        {5e-324, "5E-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {0.0, "0"},
        {-0.0, "-0"},
        {std::nan(""), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToString(c.value), c.text);
}

// A float must not be widened to double before its digits are chosen: 0.8f gives 0.8 here, while
// the same value as a double gives 0.800000011920929 in the test above.
TEST(TextFormat, GeneralTextOfFloatsUsesTheFloatsOwnDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.8f, "0.8"},
        {0.1f, "0.1"},
        {12.5f, "12.5"},
        {0.5f * 3, "1.5"},
        {16777216.0f, "16777216"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {1e-45f, "1E-45"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToString(c.value), c.text);
    EXPECT_EQ(ToString(std::numeric_limits<int32_t>::min()), "-2147483648");
    EXPECT_EQ(ToString(std::numeric_limits<int64_t>::max()), "9223372036854775807");
}

TEST(TextFormat, NumericPatterns) {
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {5, "00", "05"},
        {-1, "00", "-01"},
        {100, "00", "100"},
        {5.5, "00", "06"},
        {1.5, "0.##", "1.5"},
        {2, "0.##", "2"},
        {1.0 / 3, "0.##", "0.33"},
        {10001, "0.##", "10001"},
        {0.125, "0.##", "0.13"},
        {2.675, "0.##", "2.67"},
        {0.995, "0.##", "0.99"},
        {9.995, "0.##", "9.99"},
        {0.375, "0.##", "0.38"},
        {-0.125, "0.##", "-0.13"},
        {9.9951, "0.##", "10"},
        {-0.001, "0.##", "0"},
        {-0.0, "0.##", "0"},
        {1.5e-7, "0.##", "0"},
        {1e20, "0.##", "100000000000000000000"},
        {1.25, "0.0", "1.3"},
        {2, "0.0", "2.0"},
        {-2.45, "0.0", "-2.5"},
        {12.5, "0.", "13"},
        {12.4, "0.", "12"},
        {-0.5, "0.", "-1"},
        {0.05, "#.##", ".05"},
        {12345.678, "0.00", "12345.68"},
        {3, "0.0#", "3.0"},
    };
    for (const auto& c : cases) {
        // All rows share the same check lines, so the trace is what tells which row failed.
        SCOPED_TRACE(std::string(c.pattern) + " " + ToString(c.value));
        const auto text = FormatNumber(c.value, c.pattern);
        ASSERT_TRUE(text) << text.error();
        EXPECT_EQ(*text, c.text);
    }
}

TEST(TextFormat, PatternsOfFloatsAndInts) {
    // Patterns round the exact binary value: 2.675f is 2.67499995..., although its shortest text is
    // 2.675, and 0.1f x 655363 is exactly 65536.3046875 (shortest text 65536.305).
    EXPECT_EQ(ToString(2.675f, "0.##"), "2.67");
    EXPECT_EQ(ToString(static_cast<double>(2.675f), "0.##"), "2.67");
    EXPECT_EQ(ToString(0.1f * 655363, "0.##"), "65536.3");
    EXPECT_EQ(ToString(0.1f * 655363, "0.0"), "65536.3");
    EXPECT_EQ(ToString(0.1f * 655363), "65536.305");
    EXPECT_EQ(ToString(0.2f * 327684, "0.##"), "65536.8");
    EXPECT_EQ(ToString(0.2f * 327684), "65536.805");
    // The float's exact integer value is written out in full, not its short digits padded with
    // zeros.
    EXPECT_EQ(ToString(3.4e38f, "0.##"), "339999995214436424907732413799364296704");
    EXPECT_EQ(ToString(1e-7f, "0.##"), "0");
    EXPECT_EQ(ToString(0.5f * 3, "0.##"), "1.5");
    EXPECT_EQ(ToString(0.8f * 7, "0.##"), "5.6");
    // 75 / 60 is 1.25, floored to 1 and padded to two digits, as a minutes field would need.
    EXPECT_EQ(ToString(std::floor(75.0f / 60), "00"), "01");
    EXPECT_EQ(ToString(5, "00"), "05");
    EXPECT_EQ(ToString(-7, "00"), "-07");
    EXPECT_EQ(ToString(7, "0.0"), "7.0");
    // The smallest int64_t has no positive counterpart in its type, so a formatter that simply
    // negated it before writing digits would overflow.
    EXPECT_EQ(*FormatNumber(std::numeric_limits<int64_t>::min(), "00"), "-9223372036854775808");
    // Values that are not numbers keep their general text whatever the pattern says.
    EXPECT_EQ(ToString(std::nanf(""), "0.##"), "NaN");
}

// The desk toy's numbers: an offer's price in the general text, a cost (price × taps in 32-bit
// floats) with "0.##", both from the float's exact value.
TEST(TextFormat, OfferPricesAndCosts) {
    const struct {
        float price;
        int32_t taps;
        const char* priceText;
        const char* costText;
    } cases[] = {
        {0.5f, 3, "0.5", "1.5"},
        {12, 2, "12", "24"},
        {1000, 1, "1000", "1000"},
        {1, 10001, "1", "10001"},
        {0.1f, 3, "0.1", "0.3"},
        {0.1f, 655363, "0.1", "65536.3"},
        {65536.3046875f, 1, "65536.305", "65536.3"},
        {1e-7f, 1, "1E-07", "0"},
        {1e-7f, 100000, "1E-07", "0.01"},
        {3.4e38f, 1, "3.4E+38", "339999995214436424907732413799364296704"},
        {3.4e38f, 2, "3.4E+38", "Infinity"},  // overflows the float: a sign of the cost, never NaN
        // Beyond 2^24 taps the float count loses its last digit, as the 32-bit product does.
        {1, 16777217, "1", "16777216"},
        {1, 16777219, "1", "16777220"},
        {0.01f, 16777217, "0.01", "167772.16"},
        {-2, 3, "-2", "-6"},
        {0, 5, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.priceText) + " x " + std::to_string(c.taps));
        EXPECT_EQ(ToString(c.price), c.priceText);
        // The count becomes a float before the multiplication, so 16777217 taps are already
        // 16777216 when the price is applied. The product is then a float too, which is why
        // doubling 3.4e38f gives infinity.
        EXPECT_EQ(ToString(c.price * static_cast<float>(c.taps), "0.##"), c.costText);
    }
}

TEST(TextFormat, UnsupportedPatternsAreFailures) {
    for (const char* pattern : {"N2", "0,0", "abc", "0.0.0", "#0#", ".", "0.#0", "0 "}) {
        SCOPED_TRACE(pattern);
        // Each pattern is tried on a double and on an int, so refusal does not hinge on the
        // argument's type.
        EXPECT_FALSE(FormatNumber(1.5, pattern));
        EXPECT_FALSE(FormatNumber(1, pattern));
    }
    EXPECT_EQ(*FormatNumber(1.5, ""), "1.5");

    testsupport::LogCapture log;
    // ToString has no way to return a failure: it falls back to the general text and logs exactly
    // one error.
    const std::string text = ToString(1.5, "N2");
    EXPECT_EQ(text, "1.5");
    EXPECT_EQ(log.Errors(), 1);
}

// Arguments keep their own type inside the list, so the float 0.8f prints as 0.8. A pattern on a
// string argument is ignored, and an argument may be used repeatedly or not at all. Doubled braces
// stand for one brace: in {{{0}}} the first two give {, then {0} gives 7, and the last two give }.
TEST(TextFormat, CompositeFormatting) {
    const std::string name = "x";
    const std::vector<FormatArg> args = {7, 1.25, name, 0.8f, int64_t{1000000000000}};
    const struct {
        const char* format;
        const char* text;
    } cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"{0}", "7"},
        {"{1}", "1.25"},
        {"{2}", "x"},
        {"{3}", "0.8"},
        {"{4}", "1000000000000"},
        {"{1:0.0}", "1.3"},
        {"{1:0.}", "1"},
        {"{0:00}", "07"},
        {"{2:0.0}", "x"},
        {"{0}{0}{2}", "77x"},
        {"{{{0}}}", "{7}"},
        {"a}}b{{", "a}b{"},
        {"<size={3}>{2}</size>", "<size=0.8>x</size>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const auto text = Format(c.format, args);
        ASSERT_TRUE(text) << text.error();
        EXPECT_EQ(*text, c.text);
    }
    EXPECT_EQ(*Format("{0:0.0} ms ({1:0.} fps)", 16.6666f, 60.0f), "16.7 ms (60 fps)");
    EXPECT_EQ(*Format("无法加载{0}面板", std::string("TextTipPanel")), "无法加载TextTipPanel面板");
    EXPECT_EQ(*Format("{{}}"), "{}");
    EXPECT_EQ(*Format("[{0}]", "literal"), "[literal]");
}

// Two arguments are passed, so only indexes 0 and 1 exist and {5} fails. An unsupported pattern
// such as N2 fails the whole format here, where ToString would fall back to the general text.
// Alignment, spaces and signs inside the braces are refused as well, and so is a lone closing
// brace.
TEST(TextFormat, MalformedCompositeFormatsAreFailures) {
    for (const char* format : {"{5}", "{", "}", "{0", "{a}", "{}", "{0:N2}", "{0,5}", "{ 0}", "{-1}",
                               "{1234567}", "{0:0.0", "{0:{1}}", "x}y"}) {
        SCOPED_TRACE(format);
        const auto text = Format(format, 1, 2.5);
        EXPECT_FALSE(text);
        EXPECT_FALSE(text.error().empty());
    }
    // With no arguments even index 0 is out of range.
    EXPECT_FALSE(Format("{0}"));
}
