#pragma once

#include <time.h>

#include <algorithm>

// Mean and slowest call of a phase, in milliseconds of this thread's CPU time: on a machine shared
// with other work, wall time measures the neighbours as much as the code.
class PhaseClock {
public:
    template <class F>
    void Time(F&& call) {
        const double start = Now();
        call();
        const double ms = Now() - start;
        total_ += ms;
        worst_ = std::max(worst_, ms);
        ++calls_;
    }
    double mean() const { return calls_ ? total_ / calls_ : 0; }
    double worst() const { return worst_; }
    int steps() const { return calls_; }

private:
    static double Now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
    }

    double total_ = 0, worst_ = 0;
    int calls_ = 0;
};
