#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/util/Expand.h"
#include "support/LogCapture.h"

using engine::JsonArray;
using engine::JsonObject;
using engine::JsonValue;
using splurge::Expand;

// A double is cut toward zero and stops at INT_MAX, and ToLong keeps that same limit: 1e20 gives
// INT_MAX, not the largest int64. An int64 reads as 0 through ToInt and ToFloat, although a float
// could hold 2^40 exactly.
TEST(ExpandJsonTest, NumbersByKind) {
    const int64_t big = int64_t{1} << 40;
    struct Case {
        const char* name;
        JsonValue value;
        int asInt;
        int64_t asLong;
        float asFloat;
    } cases[] = {
        {"null", JsonValue(), 0, 0, 0},
        {"int32", JsonValue(int32_t{-7}), -7, -7, -7},
        {"int64", JsonValue(big), 0, big, 0},
        {"3.9", JsonValue(3.9), 3, 3, 3.9f},
        {"-3.9", JsonValue(-3.9), -3, -3, -3.9f},
        {"1e20", JsonValue(1e20), INT_MAX, INT_MAX, 1e20f},
        {"string", JsonValue("12"), 0, 0, 0},
        {"bool", JsonValue(true), 0, 0, 0},
        {"array", JsonValue(JsonArray{JsonValue(int32_t{1})}), 0, 0, 0},
        {"object", JsonValue(JsonObject()), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Expand::ToInt(c.value), c.asInt);
        EXPECT_EQ(Expand::ToLong(c.value), c.asLong);
        EXPECT_EQ(Expand::ToFloat(c.value), c.asFloat);
    }
    EXPECT_EQ(Expand::ToInt(nullptr), 0);
    EXPECT_EQ(Expand::ToLong(nullptr), 0);
}

TEST(ExpandJsonTest, ToDoubleParsesTheValuesText) {
    testsupport::LogCapture log;
    EXPECT_EQ(Expand::ToDouble(nullptr), 0);
    EXPECT_EQ(Expand::ToDouble(JsonValue()), 0);
    EXPECT_EQ(Expand::ToDouble(JsonValue(int64_t{1} << 40)), 1099511627776.0);
    EXPECT_EQ(Expand::ToDouble(JsonValue(0.1)), 0.1);
    EXPECT_EQ(Expand::ToDouble(JsonValue(" -12.5e1")), -125.0);
    // Nulls give 0 silently. This check must stay ahead of the failing inputs below, which add
    // lines to the same capture.
    EXPECT_TRUE(log.lines().empty());

    EXPECT_EQ(Expand::ToDouble(JsonValue("abc")), 0);
    EXPECT_EQ(Expand::ToDouble(JsonValue(true)), 0);
    // The bool is logged as "True", which shows that its text was parsed and not its value.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"ToDouble ERRORabc", "ToDouble ERRORTrue"}));
    EXPECT_EQ(log.lines()[0].type, engine::LogType::Error);
}

TEST(ExpandJsonTest, Vectors) {
    const JsonValue two = JsonArray{JsonValue(int32_t{1}), JsonValue(int32_t{2})};
    const JsonValue three = JsonArray{JsonValue(1.5), JsonValue(int32_t{2}), JsonValue(-3.25)};
    EXPECT_EQ(Expand::ToVector3(two), engine::Vector3(1, 2, 0));
    EXPECT_EQ(Expand::ToVector3(three), engine::Vector3(1.5f, 2, -3.25f));
    EXPECT_EQ(Expand::ToVector2(three), engine::Vector2(1.5f, 2));
    EXPECT_EQ(Expand::ToVector(JsonArray{JsonValue(int32_t{5})}), engine::Vector2(5, 0))
        << "absent elements read 0";
    // Fractions are cut toward zero: -2.7 gives -2, where rounding down would give -3.
    EXPECT_EQ(Expand::ToVector2Int(JsonArray{JsonValue(2.7), JsonValue(-2.7)}), (engine::Vector2Int{2, -2}));

    EXPECT_EQ(Expand::ToJsonData({3, -4}),
              JsonValue(JsonArray{JsonValue(int32_t{3}), JsonValue(int32_t{-4})}));
    EXPECT_EQ(Expand::ToJson(engine::Vector2(0.5f, 1)), JsonValue(JsonArray{JsonValue(0.5), JsonValue(1.0)}));
    // Only x and y are written, so the z of 9 is dropped.
    EXPECT_EQ(Expand::ToJson(engine::Vector3(0.5f, 1, 9)),
              JsonValue(JsonArray{JsonValue(0.5), JsonValue(1.0)}));
}

TEST(ExpandJsonTest, IsVector) {
    // Pads one given value with int32 zeros up to `count` elements, so the cases differ just in
    // the array's length and in the kind of its first element.
    auto arr = [](JsonValue first, int count) {
        JsonArray a{std::move(first)};
        while (static_cast<int>(a.size()) < count) a.push_back(JsonValue(int32_t{0}));
        return JsonValue(a);
    };
    EXPECT_FALSE(Expand::IsVector(arr(JsonValue(int32_t{1}), 2)));
    EXPECT_TRUE(Expand::IsVector(arr(JsonValue(int32_t{1}), 3)));
    EXPECT_TRUE(Expand::IsVector(arr(JsonValue(1.5), 4)));
    // An int64 in first place is refused even though its value 1 would fit an int32, so the stored
    // kind decides, not the size of the number.
    EXPECT_FALSE(Expand::IsVector(arr(JsonValue(int64_t{1}), 3)));
    EXPECT_FALSE(Expand::IsVector(arr(JsonValue("1"), 3)));
    EXPECT_FALSE(Expand::IsVector(JsonValue(int32_t{1})));
}
