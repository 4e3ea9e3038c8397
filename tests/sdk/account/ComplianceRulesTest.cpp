#include <gtest/gtest.h>

#include "sdk/account/standin/ComplianceRules.h"

namespace sdk {
namespace {

// Unix seconds of a China-time (UTC+8) date and time.
double China(int day, int hour, int minute) {
    // 2026-01-01 00:00 China time is 2025-12-31 16:00 UTC; January 2026 starts on a Thursday.
    return 1767196800.0 + (day - 1) * 86400.0 + hour * 3600.0 + minute * 60.0;
}

TEST(ComplianceRules, MinorsPlayOnlyOnFridaySaturdayAndSundayFrom20To21ChinaTime) {
    struct Case {
        int age, day, hour, minute, code;
    };
    const Case cases[] = {
        {30, 1, 8, 0, 500},                           // an adult on a Thursday morning
        {18, 5, 3, 0, 500},                           // 18 is an adult
        {12, 1, 20, 30, 1030},                        // a Thursday evening
        {12, 2, 20, 0, 500},                          // Friday 20:00
        {12, 2, 20, 59, 500},  {12, 2, 21, 0, 1030},  // Friday 21:00 is over
        {12, 2, 19, 59, 1030}, {17, 3, 20, 15, 500},  // Saturday
        {17, 4, 20, 15, 500},                         // Sunday
        {17, 5, 20, 15, 1030},                        // Monday
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComplianceRules::Check(c.age, China(c.day, c.hour, c.minute)).code, c.code)
            << "age " << c.age << ", January " << c.day << " " << c.hour << ":" << c.minute;
}

TEST(ComplianceRules, TheHourIsChinaTimeWhateverTheUtcDate) {
    // Friday 20:30 China time is Friday 12:30 UTC; Thursday 20:30 UTC is Friday 04:30 China time.
    EXPECT_TRUE(ComplianceRules::InMinorHours(1767357000));
    EXPECT_FALSE(ComplianceRules::InMinorHours(1767299400));
}

}  // namespace
}  // namespace sdk
