#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "support/LogCapture.h"

using namespace engine;

TEST(JsonWriter, StringsAreEscapedExactly) {
    const struct {
        std::string in;
        const char* out;
    } cases[] = {
        {"plain ASCII ~!@#$%^&*()/", R"("plain ASCII ~!@#$%^&*()/")"},
        {"\"", R"("\"")"},
        {"\\", R"("\\")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {std::string("\0\x01\x1f", 3), R"("\u0000\u0001\u001F")"},
        {"\x7f", R"("\u007F")"},
        {"é", R"("\u00E9")"},
        {"中", R"("\u4E2D")"},
        {"😀", R"("\uD83D\uDE00")"},
        {"\xef\xbf\xbf", R"("\uFFFF")"},
        {"\xf4\x8f\xbf\xbf", R"("\uDBFF\uDFFF")"},
        {"a\xff"
         "b",
         R"("a\uFFFDb")"},
        {"\xe4\xb8", R"("\uFFFD\uFFFD")"},
        {"\xc0\xaf", R"("\uFFFD\uFFFD")"},
        {"\xed\xa0\x80", R"("\uFFFD\uFFFD\uFFFD")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        EXPECT_EQ(ToJson(JsonValue(c.in)), c.out);
    }
}

TEST(JsonWriter, NumbersAreExact) {
    const struct {
        JsonValue in;
        const char* out;
    } cases[] = {
        {1.0, "1.0"},
        {0.1, "0.1"},
        {0.5, "0.5"},
        {-2.0, "-2.0"},
        {1e20, "1E+20"},
        {1.5e-7, "1.5E-07"},
        {123456789012345.0, "123456789012345.0"},
        {-0.0, "-0.0"},
        {static_cast<double>(0.8f), "0.800000011920929"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {int32_t{0}, "0"},
        {std::numeric_limits<int32_t>::min(), "-2147483648"},
        {std::numeric_limits<int64_t>::max(), "9223372036854775807"},
    };
    // Whole doubles keep ".0", so that reading them gives a Double again and not an integer. 15
    // digits are enough for the widened 0.8f, while the largest double takes 17. Exponents have a
    // sign and at least two digits.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        EXPECT_EQ(ToJson(c.in), c.out);
    }
}

TEST(JsonWriter, NonFiniteNumbersBecomeNullWithAnError) {
    testsupport::LogCapture log;
    const std::string text = ToJson(JsonArray{std::nan(""), std::numeric_limits<double>::infinity(), 1});
    EXPECT_EQ(text, "[null,null,1]");
    // One error per bad number, so two; the 1 after them is still written.
    EXPECT_EQ(log.Errors(), 2);
}

TEST(JsonWriter, ContainersAreCompactAndNamesEscaped) {
    JsonObject inner;
    inner.Set("é\"", JsonArray{});
    JsonObject o;
    o.Set("z", JsonArray{1, true, nullptr, "x", JsonObject()});
    o.Set("a", inner);
    o.Set("n", false);
    // Members come in the order they were set, not by name, and names are escaped like string
    // values.
    EXPECT_EQ(ToJson(o), R"({"z":[1,true,null,"x",{}],"a":{"\u00E9\"":[]},"n":false})");
    EXPECT_EQ(ToJson(JsonValue(o)), ToJson(o));
}

TEST(JsonWriter, EveryKindSurvivesARoundTrip) {
    JsonObject nested;
    nested.Set("list", JsonArray{int64_t{1} << 40, -5, 2.5, "中\n", JsonArray{}});
    nested.Set("", nullptr);
    const JsonValue cases[] = {
        JsonValue(),
        JsonValue(true),
        JsonValue(false),
        JsonValue(std::numeric_limits<int32_t>::min()),
        JsonValue(std::numeric_limits<int64_t>::min()),
        JsonValue(0.1),
        JsonValue(1.0 / 3),
        JsonValue(5e-324),
        JsonValue(1e300),
        JsonValue(-0.0),
        JsonValue(std::numeric_limits<double>::max()),
        JsonValue(std::string("a\0\x7f\"\\/é😀", 12)),
        JsonValue(nested),
    };
    // The cases sit at the edges: the smallest integers, the smallest and largest positive
    // doubles, 1/3, which has no short decimal form, a string with a zero byte, and an empty
    // member name.
    for (const JsonValue& v : cases) {
        const std::string text = ToJson(v);
        SCOPED_TRACE(text);
        const auto back = ParseJson(text);
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(*back, v);
        // Needed beside the comparison above, which holds 0.0 and -0.0 equal. Values that are not
        // numbers read as 0 on both sides.
        EXPECT_EQ(std::signbit(back->asDouble()), std::signbit(v.asDouble()));
        EXPECT_EQ(ToJson(*back), text);
    }
}
