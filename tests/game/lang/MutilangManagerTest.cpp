#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/lang/MutilangManager.h"
#include "support/LogCapture.h"
#include "support/StandInGame.h"

namespace splurge {
namespace {

using engine::LogType;

// Only "greet" has an "en" text, so it is the key to use when a test switches the language. The
// last four rows refer to themselves, directly or through each other, and can never be resolved to
// an end.
constexpr const char* kTable = R"([
  {"key": "greet", "cn": "你好{0}", "en": "Hello {0}"},
  {"key": "pair", "cn": "{1}比{0}"},
  {"key": "braces", "cn": "{{0}} {0}"},
  {"key": "unit", "cn": "单位"},
  {"key": "ref", "cn": "缺少/*unit*/"},
  {"key": "nested", "cn": "[/*ref*/]"},
  {"key": "refArg", "cn": "/*unit*/:{0}"},
  {"key": "twice", "cn": "/*unit*/和/*unit*/"},
  {"key": "closeOnly", "cn": "a*/b"},
  {"key": "missingRef", "cn": "找不到/*nowhere*/"},
  {"key": "unclosed", "cn": "/*unit*/ and /*open"},
  {"key": "self", "cn": "x/*self*/"},
  {"key": "pingA", "cn": "a/*pingB*/"},
  {"key": "pingB", "cn": "b/*pingA*/"},
  {"key": "selfTwice", "cn": "/*selfTwice*//*selfTwice*/"}
])";

class MutilangManagerTest : public ::testing::Test {
protected:
    void SetUp() override { game.UseTable(kTable); }

    std::vector<std::string> Lines(LogType type) const { return log.Texts(type); }

    // Declared before log, so the game is built before capturing starts and still exists while the
    // capture is taken down.
    testing::StandInGame game;
    testsupport::LogCapture log;
};

// Placeholders go by number, not position: "pair" with a and b puts b first. With an argument, the
// doubled braces of "braces" shrink to a literal {0}; without arguments no formatting happens and
// they stay doubled. A closing mark that nothing opened, as in "closeOnly", is plain text.
TEST_F(MutilangManagerTest, FoundTextsWithArgumentsAndReferences) {
    struct Case {
        const char* key;
        std::vector<std::string> args;
        const char* text;
    } cases[] = {
        {"greet", {"Bob"}, "你好Bob"}, {"greet", {}, "你好{0}"},  // no arguments: the placeholder stays
        {"pair", {"a", "b"}, "b比a"},  {"braces", {"x"}, "{0} x"},   {"braces", {}, "{{0}} {0}"},
        {"ref", {}, "缺少单位"},       {"nested", {}, "[缺少单位]"}, {"refArg", {"3"}, "单位:3"},
        {"twice", {}, "单位和单位"},   {"closeOnly", {}, "a*/b"},
    };
    for (const Case& c : cases) EXPECT_EQ(game.lang().GetMuti(c.key, c.args), c.text) << c.key;
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(MutilangManagerTest, MissingKeyIsAnsweredWithTheKeyAndLoggedInCyan) {
    // The key holds a placeholder to show that x is not formatted into a key that was not found.
    // Comparing the whole list also rules out a second line or an error.
    EXPECT_EQ(game.lang().GetMuti("没有{0}", {"x"}), "没有{0}");
    EXPECT_EQ(log.lines(), (std::vector<testsupport::LogCapture::Line>{
                               {LogType::Log, "<color=#00FFFF>不存在的key[没有{0}]</color>"}}));
}

TEST_F(MutilangManagerTest, MissingEmbeddedKeyBecomesItsOwnText) {
    // A missing reference loses its marks and leaves its bare name in the text, with the same cyan
    // line a missing key gets.
    EXPECT_EQ(game.lang().GetMuti("missingRef"), "找不到nowhere");
    EXPECT_EQ(Lines(LogType::Log), std::vector<std::string>{"<color=#00FFFF>不存在的key[nowhere]</color>"});
}

TEST_F(MutilangManagerTest, EmptyKeyGivesEmptyTextWithoutLoadingTheTable) {
    EXPECT_EQ(game.lang().GetMuti("", {"x"}), "");
    // The table has "cn" texts, so a lookup that had read it would have left entries here.
    EXPECT_TRUE(game.lang().LangConfigDic.empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(MutilangManagerTest, TextEmbeddingItselfStopsAtTheDepthGuard) {
    // Eight levels of references are resolved; the ninth stays as its key.
    struct Case {
        const char* key;
        const char* text;
    } cases[] = {{"self", "xxxxxxxxxself"}, {"pingA", "ababababapingB"}};
    for (const Case& c : cases) {
        log.Clear();
        // "self" gives nine x: one from its own text and one for each of the eight resolved
        // levels, then the bare key.
        EXPECT_EQ(game.lang().GetMuti(c.key), c.text);
        ASSERT_EQ(Lines(LogType::Error).size(), 1u) << c.key;
        EXPECT_NE(Lines(LogType::Error)[0].find("deeper than 8"), std::string::npos);
    }
    // Two references to itself double per level instead of multiplying without bound.
    const std::string key = "selfTwice";
    std::string expected;
    // The text starts with two references and each of the eight levels doubles them: 2 x 2^8 = 512
    // bare keys. At nine bytes each that is 4608 bytes, far below the length bound, so the depth
    // alone ends it.
    for (int i = 0; i < 512; ++i) expected += key;
    EXPECT_EQ(game.lang().GetMuti(key), expected);
}

TEST(MutilangManagerBudgetTest, ReferencesThatFanOutStopAtTheLengthBound) {
    // Each text refers to itself and its neighbours: resolved in full it would need far more than
    // memory holds.
    const std::string fine = R"({"key": "U", "cn": "u"}, {"key": "ok", "cn": "[/*U*/]"})";
    // Rows added to both tables that resolve in one step, so the last check has a key that does
    // not touch the growing ones.
    struct Case {
        const char* name;
        std::string table;
    } cases[] = {
        {"two", R"([{"key": "A", "cn": "/*A*//*B*/"}, {"key": "B", "cn": "/*A*//*B*/"}, )" + fine + "]"},
        {"wide", R"([{"key": "A", "cn": "/*A*//*B*//*C*//*D*/"}, {"key": "B", "cn": "/*B*//*A*//*C*/x"},
                     {"key": "C", "cn": "/*D*//*A*/yy"}, {"key": "D", "cn": "/*A*//*B*//*C*//*D*/z"}, )" +
                     fine + "]"},
    };
    for (const Case& c : cases) {
        testing::StandInGame game;
        game.UseTable(c.table);
        testsupport::LogCapture log;
        const std::string text = game.lang().GetMuti("A");
        // The text returned at the bound is not pinned to an exact value. It has to fit the bound
        // and, as checked below, come out the same on a second lookup.
        EXPECT_LE(text.size(), MutilangManager::kMaxResolvedBytes) << c.name;
        EXPECT_EQ(log.Count(LogType::Error,
                            "language table: resolving the references of \"A\" needs more than 65536"),
                  1)
            << c.name;
        EXPECT_EQ(game.lang().GetMuti("A"), text) << c.name << ": the same every time";
        EXPECT_EQ(game.lang().GetMuti("ok"), "[u]") << c.name << ": each lookup has its own bound";
    }
}

TEST_F(MutilangManagerTest, UnclosedReferenceIsLeftAsText) {
    // The closed reference before the open mark is still resolved; everything from the unclosed
    // mark on is kept as written.
    EXPECT_EQ(game.lang().GetMuti("unclosed"), "单位 and /*open");
    ASSERT_EQ(Lines(LogType::Error).size(), 1u);
    EXPECT_NE(Lines(LogType::Error)[0].find("without a closing"), std::string::npos);
}

TEST_F(MutilangManagerTest, ArgumentsBeyondThePlaceholdersAreLoggedAndLeftOut) {
    // One argument fills {0} but leaves {1} without a value. The whole text then comes back
    // unformatted, including the {0} that could have been filled.
    EXPECT_EQ(game.lang().GetMuti("pair", {"a"}), "{1}比{0}");
    EXPECT_EQ(Lines(LogType::Error).size(), 1u);
}

// A filled column stays in use whatever the setting says. UseTable makes the next lookup load
// again even when the JSON is identical, which is how these tests stand in for a new run.
TEST_F(MutilangManagerTest, ColumnIsLoadedOncePerTable) {
    EXPECT_EQ(game.lang().GetMuti("greet", {"Bob"}), "你好Bob");
    game.context.settingData.language = "en";
    EXPECT_EQ(game.lang().GetMuti("greet", {"Bob"}),
              "你好Bob");   // a language change waits for the next run
    game.UseTable(kTable);  // the next run's table
    EXPECT_EQ(game.lang().GetMuti("greet", {"Bob"}), "Hello Bob");
    game.context.settingData.language = "cn";
    game.UseTable(kTable);
    EXPECT_EQ(game.lang().GetMuti("greet", {"Bob"}), "你好Bob");
}

TEST_F(MutilangManagerTest, TableWithoutTheLanguageReloadsOnEveryLookup) {
    game.context.settingData.language = "fr";
    // No row has an "fr" text, so loading leaves the column empty and the key answers for itself.
    EXPECT_EQ(game.lang().GetMuti("greet"), "greet");
    EXPECT_TRUE(game.lang().LangConfigDic.empty());
    game.context.settingData.language = "en";  // seen only because the empty column is read again
    EXPECT_EQ(game.lang().GetMuti("greet", {"Bob"}), "Hello Bob");
}

// A bad row costs one error line and only itself; the good row beside it still loads. An object of
// rows is accepted like an array, the first of two equal keys wins, and a row lacking just the
// current language is skipped silently. Broken JSON or a bare number leaves no texts, so "k"
// answers with itself.
TEST(MutilangManagerTableTest, BadTableInputIsLoggedAndSkipped) {
    struct Case {
        const char* table;
        const char* key;
        const char* text;
        const char* error;  // part of the one error line; "" for none
    } cases[] = {
        {R"({"a": {"key": "k", "cn": "v"}, "b": {"key": "j", "cn": "w"}})", "j", "w", ""},
        {R"([{"key": "k", "cn": "first"}, {"key": "k", "cn": "second"}])", "k", "first", "repeated"},
        {R"([{"key": "k", "cn": 1}, {"key": "j", "cn": "w"}])", "j", "w", "not a string"},
        {R"([{"key": 5, "cn": "v"}, {"key": "j", "cn": "w"}])", "j", "w", "not a string"},
        {R"([{"cn": "v"}, {"key": "j", "cn": "w"}])", "j", "w", "no \"key\""},
        {R"(["row", {"key": "j", "cn": "w"}])", "j", "w", "not an object"},
        {R"([{"key": "j", "en": "w"}, {"key": "k", "cn": "v"}])", "k", "v", ""},
        {R"([{"key": )", "k", "k", "not valid JSON"},
        {"42", "k", "k", "expected an array"},
    };
    for (const Case& c : cases) {
        testing::StandInGame game;
        game.UseTable(c.table);
        testsupport::LogCapture log;
        EXPECT_EQ(game.lang().GetMuti(c.key), c.text) << c.table;
        // Errors are collected apart, because the cases answered with the key itself can also log
        // a missing key as a plain Log line.
        std::vector<std::string> errors;
        for (const auto& line : log.lines())
            if (line.type == LogType::Error) errors.push_back(line.text);
        if (*c.error == '\0') {
            EXPECT_TRUE(errors.empty()) << c.table;
        } else {
            ASSERT_EQ(errors.size(), 1u) << c.table;
            EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        }
    }
}

TEST(MutilangManagerTableTest, NoTableAssetMeansNoTexts) {
    testing::StandInGame game;
    testsupport::LogCapture log;
    EXPECT_EQ(game.lang().GetMuti("但代价是"), "但代价是");
    ASSERT_FALSE(log.lines().empty());
    // Only the first line is pinned, so the missing key may be logged after the error about the
    // table.
    EXPECT_EQ(log.lines()[0].type, LogType::Error);
}

}  // namespace
}  // namespace splurge
