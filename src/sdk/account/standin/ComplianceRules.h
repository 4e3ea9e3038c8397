#pragma once

#include <string>

namespace sdk {

// The answer of the minor-protection rules: a code (500: may play) and its message.
struct PlayVerdict {
    int code = 0;
    std::string message;
};

// Adults may always play. Players under 18 may play only on Fridays, Saturdays and Sundays from
// 20:00 to 21:00 China time (UTC+8), whatever the device's time zone.
class ComplianceRules {
public:
    static constexpr int kAllowed = 500;
    static constexpr int kOutsideHours = 1030;
    static constexpr int kTimeUp = 1050;
    static constexpr int kChinaOffsetSeconds = 8 * 3600;

    static PlayVerdict Check(int age, double unixSeconds);
    // The verdict when the time for play has just run out.
    static PlayVerdict TimeUp();
    static bool InMinorHours(double unixSeconds);
};

}  // namespace sdk
