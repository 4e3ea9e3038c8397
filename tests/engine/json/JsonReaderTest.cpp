/*
 * Checks which texts the JSON parser accepts, what kind and value it gives them, and that a
 * refusal carries a reason. A directory of sample files covers the grammar broadly, with the
 * expected result in the first letters of the file name. The other tests pin down what such files
 * cannot tell: number kinds, the depth limit, duplicate names and decoded escapes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/json/JsonReader.h"

using namespace engine;

namespace {

// Binary mode keeps line ends and odd bytes as they are in the file, since the parser has to judge
// the exact bytes.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Puts depth openers before a single 0 and as many closers after it; a depth of 2 with brackets
// gives [[0]].
std::string Nested(int depth, const char* open, const char* close) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += "0";
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

}  // namespace

// y_ files must be accepted, n_ files rejected, i_ files may go either way but must not crash.
TEST(JsonReader, ConformanceCorpus) {
    const std::filesystem::path dir = SPLURGE_CONFORMANCE_DIR "/json";
    int files = 0;
    // Failures are collected and shown together at the end, so that one wrong file does not hide
    // the others.
    std::vector<std::string> wrong;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".json") continue;
        ++files;
        const auto parsed = ParseJson(ReadBytes(entry.path()));
        if (name.starts_with("y_") && !parsed) wrong.push_back(name + " rejected: " + parsed.error());
        if (name.starts_with("n_") && parsed) wrong.push_back(name + " accepted");
        if (!parsed) {
            EXPECT_FALSE(parsed.error().empty()) << name;
        }
    }
    // Guards against an empty or wrong directory, where the loop would find nothing to complain
    // about.
    EXPECT_GT(files, 300);
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

TEST(JsonReader, NumbersGetTheNarrowestKind) {
    const struct {
        const char* text;
        JsonKind kind;
    } cases[] = {
        {"0", JsonKind::Int32},
        {"-0", JsonKind::Int32},
        {"2147483647", JsonKind::Int32},
        {"-2147483648", JsonKind::Int32},
        {"2147483648", JsonKind::Int64},
        {"-2147483649", JsonKind::Int64},
        {"9223372036854775807", JsonKind::Int64},
        {"-9223372036854775808", JsonKind::Int64},
        {"9223372036854775808", JsonKind::Double},
        {"-9223372036854775809", JsonKind::Double},
        {"100000000000000000000", JsonKind::Double},
        {"1.0", JsonKind::Double},
        {"1e2", JsonKind::Double},
        {"-0.0", JsonKind::Double},
    };
    // Integers go to Int32 if they fit, then Int64, then Double, with the edges tried from both
    // sides. A point or an exponent makes a Double even of a whole number such as 1e2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto v = ParseJson(c.text);
        ASSERT_TRUE(v) << v.error();
        EXPECT_EQ(v->kind(), c.kind);
        EXPECT_EQ(v->asDouble(), std::stod(c.text));
    }
    EXPECT_EQ(ParseJson("9223372036854775807")->asInt64(), INT64_MAX);
    // The sign is tested on its own, because -0.0 == 0.0 would hide its loss.
    EXPECT_TRUE(std::signbit(ParseJson("-0.0")->asDouble()));
}

TEST(JsonReader, InvalidTextIsAnErrorWithAReason) {
    const char* cases[] = {
        "",
        "  ",
        "{",
        "[1,]",
        "{\"a\" 1}",
        "[1] x",
        "NaN",
        "Infinity",
        "1e400",
        "-1e400",
        "01",
        "'a'",
        "[\"\xff\"]",
        "[\"\xed\xa0\x80\"]",
        "\"\\uD800\"",
        "/*c*/1",
        "[\"a\tb\"]",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const auto v = ParseJson(text);
        EXPECT_FALSE(v);
        EXPECT_FALSE(v.error().empty());
    }
    EXPECT_NE(ParseJson("[1e400]").error().find("1e400"), std::string::npos);
    // The explicit lengths keep the zero byte in the string; without them it would end at that
    // byte and "1" alone would be valid.
    EXPECT_FALSE(ParseJson(std::string("1\0", 2)));
    EXPECT_FALSE(ParseJson(std::string("[\"\0\"]", 5)));
}

TEST(JsonReader, NestingDepthIsLimited) {
    // The limit itself is still allowed, for arrays and for objects; one level more is not.
    EXPECT_TRUE(ParseJson(Nested(kMaxJsonDepth, "[", "]")));
    EXPECT_TRUE(ParseJson(Nested(kMaxJsonDepth, "{\"a\":", "}")));
    // The 200000 brackets are never closed, yet the error has to be about nesting: the parser must
    // give up at the limit, long before it reaches the end of the text.
    for (const auto& text : {Nested(kMaxJsonDepth + 1, "[", "]"), Nested(kMaxJsonDepth + 1, "{\"a\":", "}"),
                             std::string(200000, '[')}) {
        const auto v = ParseJson(text);
        ASSERT_FALSE(v);
        EXPECT_NE(v.error().find("nesting"), std::string::npos) << v.error();
    }
}

TEST(JsonReader, ObjectsKeepOrderAndALaterDuplicateReplacesInPlace) {
    const auto v = ParseJson(R"({"b":1,"a":[true,null,"x"],"b":{"c":2.5}})");
    ASSERT_TRUE(v) << v.error();
    const JsonObject& o = v->asObject();
    ASSERT_EQ(o.size(), 2u);
    // The second "b" takes over the slot of the first, so it stays ahead of "a" with its new
    // value.
    EXPECT_EQ(o.at(0).first, "b");
    EXPECT_EQ(o.at(1).first, "a");
    EXPECT_EQ(o.Find("b")->asObject().Find("c")->asDouble(), 2.5);
    EXPECT_EQ(o.Find("a")->asArray(), (JsonArray{true, nullptr, "x"}));
}

TEST(JsonReader, EscapesBecomeUtf8) {
    // In a raw string C++ leaves the escapes alone, so the parser gets to decode them. D83D and
    // DE00 together give 1F600, one character of four UTF-8 bytes.
    const auto v = ParseJson(R"(["\u00e9\u4E2D\uD83D\uDE00", "\"\\\/\b\f\n\r\t", "a\u0000b"])");
    ASSERT_TRUE(v) << v.error();
    const JsonArray& a = v->asArray();
    EXPECT_EQ(a[0].asString(), "é中😀");
    EXPECT_EQ(a[1].asString(), "\"\\/\b\f\n\r\t");
    EXPECT_EQ(a[2].asString(), std::string("a\0b", 3));
}
