/*
 * Covers the parser that turns an offer's text into commands, one per line. A line is a field
 * name, an operator and an operand, and the operand is read according to the field's kind. Two
 * sorts of bad input are kept apart: a line with no operator is logged and skipped, while an
 * unknown field or unreadable operand fails the whole text. Parsing needs an initialised value set
 * but changes no field.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestValues.h"
#include "game/shoot/ShootValue.h"
#include "support/LogCapture.h"

using splurge::ShootValue;
using splurge::ValueChangeCommand;
using splurge::ValueChangeType;
using testsupport::LogCapture;

namespace {

struct Expected {
    std::string name;
    ValueChangeType type;
    float operand;  // valueFloat of the command
};

// The log capture is a member, so it exists before SetUp runs and gathers entries over the whole
// test.
class ValueCommandParseTest : public ::testing::Test {
protected:
    void SetUp() override { values.Init(); }
    ShootValue values;
    LogCapture log;
};

}  // namespace

// Spaces, blank lines and a carriage return are dropped. There is no subtraction type:
// "maxBullet-2" becomes an addition of -2, the same as "maxBullet+-2". In "maxBullet=-2" the minus
// belongs to the operand. Whatever follows a second operator is ignored, so "passCount+1+9" adds
// 1.
TEST_F(ValueCommandParseTest, Grammar) {
    struct Case {
        const char* text;
        std::vector<Expected> commands;
    } cases[] = {
        {"maxBullet + 5", {{"maxBullet", ValueChangeType::add, 5}}},
        {"maxBullet+5\n\n\nshootRate*0.8\n",
         {{"maxBullet", ValueChangeType::add, 5}, {"shootRate", ValueChangeType::multi, 0.8f}}},
        {"maxBullet+1\r\njingzun*0.5",
         {{"maxBullet", ValueChangeType::add, 1}, {"jingzun", ValueChangeType::multi, 0.5f}}},
        {"maxBullet=-2", {{"maxBullet", ValueChangeType::set, -2}}},
        {"maxBullet-2", {{"maxBullet", ValueChangeType::add, -2}}},
        {"maxBullet+-2", {{"maxBullet", ValueChangeType::add, -2}}},
        {"addBulletCount-3", {{"addBulletCount", ValueChangeType::add, -3}}},
        {"passCount+1+9", {{"passCount", ValueChangeType::add, 1}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = values.GetValueCommadByString(c.text);
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        ASSERT_EQ(parsed->size(), c.commands.size());
        for (std::size_t i = 0; i < c.commands.size(); ++i) {
            EXPECT_EQ((*parsed)[i].valueName, c.commands[i].name);
            EXPECT_EQ((*parsed)[i].type, c.commands[i].type);
            EXPECT_FLOAT_EQ((*parsed)[i].valueFloat(), c.commands[i].operand);
            // A parsed command has no changer; one is attached when a change is made as a
            // temporary one.
            EXPECT_EQ((*parsed)[i].whoChangeValue, nullptr);
        }
    }
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(values.maxBullet, 15) << "parsing changes no field";
}

TEST_F(ValueCommandParseTest, OperandsTakeTheFieldsKind) {
    auto parsed = values.GetValueCommadByString("addBulletCount-3\nautoLoad=TRUE\nautoClickButton=false");
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ((*parsed)[0].valueInt(), -3);
    // The words true and false are accepted in capitals too.
    EXPECT_TRUE((*parsed)[1].valueBool);
    EXPECT_FALSE((*parsed)[2].valueBool);

    splurge::shoottest::TestValues kinds;
    kinds.Init();
    auto odd = kinds.GetValueCommadByString("label+x y\nbig+5\nOnChanged=1\nratio*1.5");
    ASSERT_TRUE(odd.ok()) << odd.error();
    // Spaces go from the operand as well, so a string value cannot contain any.
    EXPECT_EQ((*odd)[0].valueString, "xy");
    EXPECT_EQ((*odd)[1].valueFloat(), 0) << "a kind commands cannot change leaves the operand unset";
    EXPECT_EQ((*odd)[2].valueInt(), 0);
    // A double field takes its operand in the float form.
    EXPECT_EQ((*odd)[3].valueFloat(), 1.5f);
}

TEST_F(ValueCommandParseTest, LineWithoutOperatorIsLoggedAndSkipped) {
    auto parsed = values.GetValueCommadByString("maxBullet");
    ASSERT_TRUE(parsed.ok());
    EXPECT_TRUE(parsed->empty());
    // The slash is not an operator, so this line is skipped like the one above, and the good line
    // after it still gives a command.
    parsed = values.GetValueCommadByString("jingzun/2\nmaxBullet+5");
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed->size(), 1u);
    // One entry from each of the two calls, at the plain Log level and not as errors.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], (LogCapture::Line{engine::LogType::Log, "未找到操作符maxBullet"}));
    EXPECT_EQ(log.lines()[1].text, "未找到操作符jingzun/2");
}

TEST_F(ValueCommandParseTest, BadLineFailsTheWholeText) {
    for (const char* line :
         {"noSuchField+1", "addBulletCount*1.5", "autoLoad=yes", "maxBullet+abc", "maxBullet+", "+5"}) {
        SCOPED_TRACE(line);
        log.Clear();
        // The bad line sits between two good ones, so a failed result shows that neither of them
        // is returned on its own.
        auto parsed = values.GetValueCommadByString(std::string("maxBullet+1\n") + line + "\nshootRate*2");
        EXPECT_FALSE(parsed.ok());
        EXPECT_NE(parsed.error().find(line), std::string::npos) << parsed.error();
        ASSERT_EQ(log.lines().size(), 2u);
        // Two errors are logged per failure, the first being the bare line.
        EXPECT_EQ(log.lines()[0], (LogCapture::Line{engine::LogType::Error, line}));
        EXPECT_EQ(log.lines()[1].type, engine::LogType::Error);
    }
}
