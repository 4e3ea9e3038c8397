#pragma once

#include <cstdint>

namespace engine {

// The engine's one global pseudo-random generator (Marsaglia's xorshift128). Its whole state can be
// read and replaced, so that callers can keep several independent streams over it. Main thread only.
class Random {
public:
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        constexpr bool operator==(const State&) const = default;
    };

    // Seeds the generator; equal seeds give equal sequences.
    static void InitState(int seed);
    static State state();
    // An all-zero state is degenerate: every draw from it gives its lower bound.
    static void SetState(State s);

    // Integer in [min, max): `max` is never returned, `min` when the two are equal. With max < min
    // the draw is in (max, min].
    static int Range(int min, int max);
    // Float in [min, max], both ends included.
    static float Range(float min, float max);
    // Float in [0, 1], both ends included.
    static float value();

    // The next raw 32-bit output. Every draw above consumes exactly one, also when min == max.
    static uint32_t NextUInt();
};

}  // namespace engine
