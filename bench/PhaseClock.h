#pragma once

#include <algorithm>
#include <chrono>

// Mean and slowest step (or frame) of a phase of a benchmark, in milliseconds of wall time.
class PhaseClock {
public:
    template <class F>
    void Time(F&& step) {
        const auto start = std::chrono::steady_clock::now();
        step();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        total_ += ms;
        worst_ = std::max(worst_, ms);
        ++steps_;
    }
    double mean() const { return steps_ ? total_ / steps_ : 0; }
    double worst() const { return worst_; }
    int steps() const { return steps_; }

private:
    double total_ = 0, worst_ = 0;
    int steps_ = 0;
};
