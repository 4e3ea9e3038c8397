#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/CurrentInstance.h"

namespace engine {

// A calendar date-time as 100-nanosecond ticks counted from 0001-01-01 00:00:00 on its own clock
// (local or UTC, as the producer says).
struct DateTime {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    int64_t ticks = 0;

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    // Unix seconds to a UTC or local date-time (local uses the process's time zone).
    static DateTime FromUnix(double unixSeconds, bool local);
    // Seconds east of UTC of the local time zone at this Unix time.
    static int64_t LocalOffsetSeconds(double unixSeconds);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    // General text form: "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;

    constexpr bool operator==(const DateTime&) const = default;
    constexpr auto operator<=>(const DateTime&) const = default;
};

// Source of "now". The engine's clock can be replaced, so that headless runs are deterministic.
class Clock : public CurrentInstance<Clock> {
public:
    virtual ~Clock() = default;
    virtual double UnixNow() const = 0;

    DateTime Now() const { return DateTime::FromUnix(UnixNow(), true); }
    DateTime UtcNow() const { return DateTime::FromUnix(UnixNow(), false); }
};

class SystemClock final : public Clock {
public:
    double UnixNow() const override;
};

// Starts at a fixed Unix time and advances with a supplied elapsed-seconds function (the engine's
// real-time clock in headless runs).
class SimulatedClock final : public Clock {
public:
    SimulatedClock(double startUnixSeconds, std::function<double()> elapsed)
        : start_(startUnixSeconds), elapsed_(std::move(elapsed)) {}
    double UnixNow() const override { return start_ + (elapsed_ ? elapsed_() : 0.0); }

private:
    double start_;
    std::function<double()> elapsed_;
};

}  // namespace engine
