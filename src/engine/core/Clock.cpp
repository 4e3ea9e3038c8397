/*
 * Converts between calendar dates, Unix seconds and 100-nanosecond ticks, and reads the system
 * clock. Both date helpers count years from 1 March, so that a leap day falls at the end of the
 * year, and group them in 400-year eras of 146097 days. The getters derive their field from ticks
 * by division and remainder; nothing is cached, so Year, Month and Day each repeat the whole
 * conversion.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

constexpr int64_t kTicksPerDay = DateTime::kTicksPerSecond * 86400;

// Days from 0001-01-01 (proleptic Gregorian) to the given date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, 0 for 1 March; January and February were moved to the year
    // before. 0001-01-01 becomes year 0, day (153 * 10 + 2) / 5 = 306, which the final subtraction
    // turns into 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t daysFrom0000_03_01 = era * 146097 + static_cast<int64_t>(doe);
    return daysFrom0000_03_01 - 306;  // 0001-01-01 is day 306 after 0000-03-01
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 306;
    // Division truncates toward zero, so negative days are shifted by 146096 first to land in the
    // earlier era.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    int64_t secs = hour * 3600LL + minute * 60LL + second;
    // The time fields are summed without range checks, so hour 25 runs into the next day.
    return {days * kTicksPerDay + secs * kTicksPerSecond + millisecond * 10'000LL};
}

int64_t DateTime::LocalOffsetSeconds(double unixSeconds) {
    // Floor keeps times before 1970 in their own second: -0.5 becomes -1, where a plain cast gives
    // 0.
    std::time_t t = static_cast<std::time_t>(std::floor(unixSeconds));
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

DateTime DateTime::FromUnix(double unixSeconds, bool local) {
    // The offset is looked up for this instant, so it follows daylight saving changes.
    double s = unixSeconds + (local ? static_cast<double>(LocalOffsetSeconds(unixSeconds)) : 0.0);
    return {kUnixEpochTicks + static_cast<int64_t>(std::llround(s * kTicksPerSecond))};
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    return d;
}
int DateTime::Hour() const {
    return static_cast<int>((ticks % kTicksPerDay) / (kTicksPerSecond * 3600));
}
int DateTime::Minute() const {
    return static_cast<int>((ticks % (kTicksPerSecond * 3600)) / (kTicksPerSecond * 60));
}
int DateTime::Second() const {
    return static_cast<int>((ticks % (kTicksPerSecond * 60)) / kTicksPerSecond);
}
int DateTime::Millisecond() const {
    return static_cast<int>((ticks % kTicksPerSecond) / 10'000);
}

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", Month(), Day(), Year(), Hour(), Minute(),
                  Second());
    return buf;
}

double SystemClock::UnixNow() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
