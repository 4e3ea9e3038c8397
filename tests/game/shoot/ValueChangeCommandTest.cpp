/*
 * Checks how a command's operand converts between its integer and float forms, and what each reads
 * when nothing was given.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/shoot/ValueChangeCommand.h"

using splurge::ValueChangeCommand;

TEST(ValueChangeCommandTest, OperandReadsTheFormItWasNotGivenIn) {
    struct Case {
        float given;
        // The results fit adding 0.5 and cutting towards zero: 2.5 gives 3, but -1.7 becomes -1.2
        // and then -1. A value beyond int32 gives INT_MAX.
        int32_t asInt;
    } cases[] = {{2.5f, 3}, {2.4f, 2}, {-1.7f, -1}, {-2.5f, -2}, {3e9f, INT_MAX}};
    for (const Case& c : cases) {
        ValueChangeCommand cmd;
        cmd.SetValueFloat(c.given);
        EXPECT_EQ(cmd.valueInt(), c.asInt) << c.given;
        EXPECT_EQ(cmd.valueFloat(), c.given);
    }
    ValueChangeCommand fromInt;
    fromInt.SetValueInt(4);
    EXPECT_EQ(fromInt.valueFloat(), 4.0f);
    // From here both forms have been given, so neither is derived from the other.
    fromInt.SetValueFloat(0.25f);
    EXPECT_EQ(fromInt.valueInt(), 4) << "each form keeps its own value once given";

    ValueChangeCommand unset;
    EXPECT_EQ(unset.valueInt(), 0);
    EXPECT_EQ(unset.valueFloat(), 0.0f);
}
