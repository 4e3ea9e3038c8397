/*
 * Pins down how ValueBase computes fields from commands. A refresh starts from the recorded
 * defaults, then applies additions, multiplications and assignments in that order, over permanent
 * commands and temporary changes together. Most tests feed a command text through the fixture's
 * Refresh and compare fields, the count of refresh events and the log. Temporary changes are
 * identified by the address of whoever made them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestValues.h"
#include "game/shoot/ValueBase.h"
#include "support/LogCapture.h"

using splurge::ValueBase;
using splurge::ValueChangeCommand;
using splurge::ValueChangeType;
using splurge::shoottest::TestValues;
using testsupport::LogCapture;

namespace {

class ValueBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Init comes before any change to a field, so the defaults are the values TestValues
        // declares.
        values.Init();
        values.OnValueRefreshEvent += [this] { ++refreshes; };
    }
    // Makes `text` the permanent commands and refreshes.
    engine::Status Refresh(const char* text) {
        // A text that does not parse fails the test but keeps the previous permanent commands, and
        // the refresh still runs.
        auto parsed = values.GetValueCommadByString(text);
        EXPECT_TRUE(parsed.ok()) << parsed.error();
        if (parsed) values.permanent = *parsed;
        return values.RefreshValue();
    }

    TestValues values;
    int refreshes = 0;
    // Two distinct addresses are needed; the numbers stored there play no part.
    int who1 = 0, who2 = 0;  // changers, by address
};

}  // namespace

TEST_F(ValueBaseTest, AdditionsThenMultiplicationsThenAssignments) {
    ASSERT_TRUE(Refresh("speed*2\nspeed+5"));
    EXPECT_EQ(values.speed, 40) << "(15 + 5) x 2, whatever the order of the commands";
    // The sums would give (15 + 5) x 3 = 60, but the assignment is applied last and replaces them,
    // even though it is written first.
    ASSERT_TRUE(Refresh("speed=10\nspeed+5\nspeed*3"));
    EXPECT_EQ(values.speed, 10);
    ASSERT_TRUE(Refresh("speed=10\nspeed=7\ncount*3\ncount+2"));
    EXPECT_EQ(values.speed, 7) << "the last assignment wins";
    // (10 + 2) x 3 = 36, with the multiplication written before the addition.
    EXPECT_EQ(values.count, 36);
    EXPECT_EQ(refreshes, 3);
}

TEST_F(ValueBaseTest, RefreshesDoNotAccumulateAndWithdrawnCommandsUndo) {
    ASSERT_TRUE(Refresh("count+5\nspeed*2\nflag=true\nbonus_NotChange+1"));
    // A second refresh with the same commands starts from 10 again, so count is 15 and not 20.
    ASSERT_TRUE(values.RefreshValue());
    EXPECT_EQ(values.count, 15);
    EXPECT_EQ(values.speed, 30);
    EXPECT_TRUE(values.flag);
    EXPECT_EQ(values.bonus_NotChange, 2);

    values.permanent.clear();
    ASSERT_TRUE(values.RefreshValue());
    EXPECT_EQ(values.count, 10);
    EXPECT_EQ(values.speed, 15);
    EXPECT_FALSE(values.flag);
}

TEST_F(ValueBaseTest, OnlyInt32FloatAndBoolFieldsHaveDefaults) {
    EXPECT_EQ(values.GetDefaultValue("count"), engine::FieldValue(int32_t{10}));
    EXPECT_EQ(values.GetDefaultValue("speed"), engine::FieldValue(15.0f));
    EXPECT_EQ(values.GetDefaultValue("flag"), engine::FieldValue(false));
    for (const char* name : {"ratio", "big", "label", "OnChanged", "missing"})
        EXPECT_FALSE(values.GetDefaultValue(name).has_value()) << name;

    // Without a default a field keeps what earlier refreshes did to it.
    ASSERT_TRUE(Refresh("ratio+1\nlabel+b"));
    ASSERT_TRUE(values.RefreshValue());
    // Two refreshes each add to what is there: ratio goes 2, 3, 4 and label goes "a", "ab", "abb".
    EXPECT_EQ(values.ratio, 4);
    EXPECT_EQ(values.label, "abb");
}

TEST_F(ValueBaseTest, DontRevertListKeepsAccumulatingExceptNotChangeNames) {
    TestValues kept;
    // Filled before Init, so the list is in place when the defaults are set up. A name on it gets
    // no default and accumulates: count goes 10, 15, 20. The name bonus_NotChange is exempt from
    // the list, keeps its default and stays at 1 + 1 = 2.
    kept.dontRevertValueList = {"count", "bonus_NotChange"};
    kept.Init();
    EXPECT_FALSE(kept.GetDefaultValue("count").has_value());
    EXPECT_TRUE(kept.GetDefaultValue("bonus_NotChange").has_value());
    kept.permanent = *kept.GetValueCommadByString("count+5\nbonus_NotChange+1");
    ASSERT_TRUE(kept.RefreshValue());
    ASSERT_TRUE(kept.RefreshValue());
    EXPECT_EQ(kept.count, 20);
    EXPECT_EQ(kept.bonus_NotChange, 2);
}

TEST_F(ValueBaseTest, UnsupportedOperationsLogAndLeaveTheFieldAlone) {
    LogCapture log;
    ASSERT_TRUE(Refresh("flag+true\nlabel*x\nbig+5\nOnChanged=1\ncount+1"));
    EXPECT_FALSE(values.flag);
    EXPECT_EQ(values.label, "a");
    EXPECT_EQ(values.big, 5);
    EXPECT_EQ(values.count, 11) << "the refresh goes on";
    // One message for each of the first four commands. The texts are identical, so the order in
    // which the commands are applied does not show.
    EXPECT_EQ(log.Texts(), std::vector<std::string>(4, "未找到数据类型"));

    ValueChangeCommand odd;
    odd.valueName = "count";
    // A value outside the named operations, passed straight to ApplyValueCmd. The field name is
    // valid, so the operation alone is what gets ignored.
    odd.type = static_cast<ValueChangeType>(7);
    log.Clear();
    EXPECT_TRUE(values.ApplyValueCmd(odd));
    EXPECT_TRUE(log.lines().empty()) << "an unknown operation is ignored silently";
    EXPECT_EQ(values.count, 11);
}

TEST_F(ValueBaseTest, IntegerArithmeticWrapsAt32Bits) {
    ASSERT_TRUE(Refresh("count*2147483647"));
    // 10 x 2147483647 = 21474836470, and taking away 5 x 2^32 = 21474836480 leaves -10.
    EXPECT_EQ(values.count, -10);
    ASSERT_TRUE(Refresh("count+2147483647"));
    // The refresh starts from 10 again: 10 + 2147483647 = 2147483657, less 2^32 gives -2147483639.
    EXPECT_EQ(values.count, -2147483639);
}

TEST_F(ValueBaseTest, TemporaryChangesBelongToTheirChanger) {
    ASSERT_TRUE(values.ChangeValueTemporary("speed", 2.0f, ValueChangeType::multi, &who1, true));
    EXPECT_EQ(values.speed, 30);
    ASSERT_TRUE(values.ChangeValueTemporary("speed", 3.0f, ValueChangeType::multi, &who1, true));
    // 15 x 3, not 15 x 2 x 3.
    EXPECT_EQ(values.speed, 45) << "a changer's second change replaces its first";
    ASSERT_TRUE(values.ChangeValueTemporary("speed", 5, ValueChangeType::add, &who2, true));
    // Changes of different changers combine by operation, not by arrival: (15 + 5) x 3 = 60.
    EXPECT_EQ(values.speed, 60);

    ValueChangeCommand cmd;
    ASSERT_TRUE(values.GetValueTemporary(&who1, cmd));
    EXPECT_EQ(cmd.valueFloat(), 3);
    EXPECT_EQ(cmd.whoChangeValue, &who1);

    ASSERT_TRUE(values.RevertValueTemporaty(&who1, true));
    EXPECT_EQ(values.speed, 20);
    EXPECT_FALSE(values.GetValueTemporary(&who1, cmd));
    // Three changes and one revert, one refresh each; replacing an earlier change costs no extra
    // one.
    EXPECT_EQ(refreshes, 4);
}

TEST_F(ValueBaseTest, TemporaryChangesRefreshOnlyWhenAsked) {
    // With false as the last argument the change is stored but not applied until some later
    // refresh.
    ASSERT_TRUE(values.ChangeValueTemporary("count", 3, ValueChangeType::add, &who1, false));
    EXPECT_EQ(values.count, 10);
    EXPECT_EQ(refreshes, 0);

    // A marker written past the commands: a refresh would overwrite it, so 99 surviving shows that
    // none ran.
    values.count = 99;
    ASSERT_TRUE(values.RevertValueTemporaty(&who2, true));
    EXPECT_EQ(refreshes, 0) << "a changer without a change causes no refresh";
    EXPECT_EQ(values.count, 99);

    ASSERT_TRUE(values.RefreshValue());
    // The default 10 plus the stored 3; the marker 99 does not enter the sum.
    EXPECT_EQ(values.count, 13);
    // A change needs a changer to be found and reverted by, so a null one is refused.
    EXPECT_FALSE(values.ChangeValueTemporary("count", 1, ValueChangeType::add, nullptr, true));
}

TEST_F(ValueBaseTest, ChangeOfAnUnknownFieldFailsTheRefreshButNotTheOtherFields) {
    LogCapture log;
    values.permanent = *values.GetValueCommadByString("count+1");
    engine::Status status =
        values.ChangeValueTemporary("noSuchField", 1.0f, ValueChangeType::add, &who1, true);
    EXPECT_FALSE(status);
    EXPECT_NE(status.error().find("noSuchField"), std::string::npos);
    // The permanent command still applies and the event is still raised; the error comes back
    // through the status and one log entry.
    EXPECT_EQ(values.count, 11);
    EXPECT_EQ(refreshes, 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].type, engine::LogType::Error);
}

// The three points fit 100 / (100 + bonus): 100/100, 100/200 and 100/400.
TEST(ValueBaseFast2CdTest, SpeedBonusToCooldownFactor) {
    EXPECT_FLOAT_EQ(ValueBase::Fast2Cd(0), 1);
    EXPECT_FLOAT_EQ(ValueBase::Fast2Cd(100), 0.5f);
    EXPECT_FLOAT_EQ(ValueBase::Fast2Cd(300), 0.25f);
}
