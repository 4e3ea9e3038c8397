/*
 * Turns an age and a Unix time into a verdict by arithmetic on a fixed offset, keeping no state
 * between calls.
 */
#include "sdk/account/standin/ComplianceRules.h"

#include <cmath>
#include <cstdint>

namespace sdk {

bool ComplianceRules::InMinorHours(double unixSeconds) {
    const auto local = static_cast<int64_t>(std::floor(unixSeconds)) + kChinaOffsetSeconds;
    // Rounds down before 1970 too: a local time of -1 gives day -1 and second 86399.
    const int64_t days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    const int64_t secondOfDay = local - days * 86400;
    const int weekday = static_cast<int>(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday; 0 = Sunday
    const bool weekend = weekday == 5 || weekday == 6 || weekday == 0;
    // Hour 20 ends with 20:59:59.
    return weekend && secondOfDay / 3600 == 20;
}

PlayVerdict ComplianceRules::Check(int age, double unixSeconds) {
    if (age >= 18 || InMinorHours(unixSeconds)) return {kAllowed, "允许游戏"};
    return {kOutsideHours, "您当前为未成年账号，仅可在周五、周六、周日20:00至21:00进行游戏"};
}

PlayVerdict ComplianceRules::TimeUp() {
    return {kTimeUp, "您今日的游戏时间已结束"};
}

}  // namespace sdk
