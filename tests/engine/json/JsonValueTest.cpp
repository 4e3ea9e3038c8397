/*
 * Checks the value type that JSON is held in: its kinds, its readers, its equality and the ordered
 * object. Readers never fail; asked for another kind, they give zero, false or something empty.
 * Objects remember the order in which names were first set, and that order counts when two are
 * compared. The last test repeats the object rules at a size where lookup works differently
 * inside.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/JsonValue.h"

using namespace engine;

namespace {

// Returns the names in stored order, so that a test can compare the order as one vector.
std::vector<std::string> Names(const JsonObject& o) {
    std::vector<std::string> names;
    for (const auto& [name, value] : o) names.push_back(name);
    return names;
}

}  // namespace

TEST(JsonValue, KindsAndReadersOfOtherKindsGiveZeroValues) {
    JsonObject object;
    object.Set("a", 1);
    const struct {
        JsonValue value;
        JsonKind kind;
    } cases[] = {
        {JsonValue(), JsonKind::Null},
        {JsonValue(true), JsonKind::Bool},
        {JsonValue(int32_t{-7}), JsonKind::Int32},
        {JsonValue(int64_t{1} << 40), JsonKind::Int64},
        {JsonValue(0.5), JsonKind::Double},
        {JsonValue(0.5f), JsonKind::Double},
        {JsonValue("text"), JsonKind::String},
        {JsonValue(JsonArray{1, "x"}), JsonKind::Array},
        {JsonValue(object), JsonKind::Object},
    };
    // Each value goes through the readers of other kinds as well. asInt64 also takes an Int32, as
    // widening loses nothing, but asInt32 gives 0 for an Int64 instead of a cut-down number.
    for (const auto& c : cases) {
        SCOPED_TRACE(JsonKindName(c.kind));
        const JsonValue& v = c.value;
        EXPECT_EQ(v.kind(), c.kind);
        EXPECT_EQ(v.asBool(), c.kind == JsonKind::Bool);
        EXPECT_EQ(v.asInt32(), c.kind == JsonKind::Int32 ? -7 : 0);
        EXPECT_EQ(v.asInt64(), c.kind == JsonKind::Int32   ? -7
                               : c.kind == JsonKind::Int64 ? int64_t{1} << 40
                                                           : 0);
        EXPECT_EQ(v.asString(), c.kind == JsonKind::String ? "text" : "");
        EXPECT_EQ(v.asArray().size(), c.kind == JsonKind::Array ? 2u : 0u);
        EXPECT_EQ(v.asObject().size(), c.kind == JsonKind::Object ? 1u : 0u);
        EXPECT_EQ(v.objectPtr() != nullptr, c.kind == JsonKind::Object);
        EXPECT_EQ(v.isNumber(),
                  c.kind == JsonKind::Int32 || c.kind == JsonKind::Int64 || c.kind == JsonKind::Double);
    }
    // asDouble likewise takes integers, without changing the kind of the value.
    EXPECT_EQ(JsonValue(int32_t{3}).asDouble(), 3.0);
}

TEST(JsonValue, EqualityKeepsKindsApartAndComparesContents) {
    JsonObject ab, ba, ab2;
    ab.Set("a", 1);
    ab.Set("b", JsonArray{true, nullptr});
    // Same members as ab but set in the other order, which is enough to make the two unequal.
    ba.Set("b", JsonArray{true, nullptr});
    ba.Set("a", 1);
    ab2 = ab;
    const struct {
        JsonValue left, right;
        bool equal;
    } cases[] = {
        {JsonValue(), JsonValue(nullptr), true},
        {JsonValue(int32_t{1}), JsonValue(int64_t{1}), false},
        {JsonValue(int32_t{1}), JsonValue(1.0), false},
        {JsonValue(1.0), JsonValue(1.0), true},
        {JsonValue(0.0), JsonValue(-0.0), true},
        {JsonValue("a"), JsonValue(std::string("a")), true},
        {JsonValue(""), JsonValue(), false},
        {JsonValue(JsonArray{1, 2}), JsonValue(JsonArray{1, 2}), true},
        {JsonValue(JsonArray{1, 2}), JsonValue(JsonArray{2, 1}), false},
        {JsonValue(ab), JsonValue(ab2), true},
        {JsonValue(ab), JsonValue(ba), false},
    };
    // Kinds are compared before contents, so 1 as Int32, as Int64 and as Double are three
    // different values. Doubles follow the usual rule that 0.0 equals -0.0.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].left == cases[i].right, cases[i].equal);
    }
}

TEST(JsonValue, ObjectKeepsFirstInsertionOrderAndReplacesInPlace) {
    JsonObject o;
    o.Set("c", 1);
    o.Set("a", 2);
    o.Set("b", 3);
    // Setting a name that is present changes its value and kind but not its place.
    o.Set("a", "replaced");
    EXPECT_EQ(Names(o), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(*o.Find("a"), JsonValue("replaced"));

    EXPECT_TRUE(o.Remove("c"));
    EXPECT_FALSE(o.Remove("c"));
    // Removing gives up the place, so a name that is set again goes to the end.
    o.Set("c", 4);
    EXPECT_EQ(Names(o), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(o.Find("missing"), nullptr);
    EXPECT_FALSE(o.Contains("missing"));

    o.Clear();
    EXPECT_TRUE(o.empty());
    EXPECT_EQ(o.Find("a"), nullptr);
}

// Large objects switch to a name index; order, replacement, removal and copies must stay right.
TEST(JsonValue, LargeObjectLookupsSurviveRemovalAndCopies) {
    JsonObject o;
    const int n = 600;
    for (int i = 0; i < n; ++i) o.Set("k" + std::to_string(i), i);
    // Replaces a value in the middle: the size stays at 600 and the name stays at position 300.
    o.Set("k300", -1);
    ASSERT_EQ(o.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(o.at(300).first, "k300");
    EXPECT_EQ(o.at(300).second, JsonValue(-1));

    // Removing every third name takes out 200 and moves the rest forward; k599, for example, goes
    // from position 599 to 399. A name index that kept old positions would now find the wrong
    // entries.
    for (int i = 0; i < n; i += 3) ASSERT_TRUE(o.Remove("k" + std::to_string(i)));
    // Copied after the removals, so the copy has to find its names in the shifted order too.
    JsonObject copy = o;
    copy.Set("k1", "changed in the copy");
    copy.Set("new", 1);

    for (int i = 0; i < n; ++i) {
        const JsonValue* v = o.Find("k" + std::to_string(i));
        if (i % 3 == 0) {
            EXPECT_EQ(v, nullptr) << i;
        } else {
            ASSERT_NE(v, nullptr) << i;
            EXPECT_EQ(v->asInt32(), i == 300 ? -1 : i);
        }
    }
    // The changes to the copy must not show in the original, nor the other way round.
    EXPECT_EQ(o.Find("k1")->asInt32(), 1);
    EXPECT_EQ(copy.Find("k1")->asString(), "changed in the copy");
    EXPECT_EQ(copy.at(copy.size() - 1).first, "new");
    EXPECT_EQ(o.Find("new"), nullptr);
    // k0 was removed, so k1 is now the first entry.
    EXPECT_EQ(o.at(0).first, "k1");
}
