#include "engine/core/Random.h"

#include <algorithm>

namespace engine {
namespace {

// Spreads a seed over all four words; s1..s3 are never all zero, so the state is never degenerate.
Random::State Seeded(int seed) {
    Random::State s;
    s.s0 = static_cast<uint32_t>(seed);
    s.s1 = s.s0 * 1812433253u + 1;
    s.s2 = s.s1 * 1812433253u + 1;
    s.s3 = s.s2 * 1812433253u + 1;
    return s;
}

// Seeded with a fixed value, so that draws made before any seeding are repeatable.
Random::State& Current() {
    static Random::State state = Seeded(0);
    return state;
}

}  // namespace

void Random::InitState(int seed) {
    Current() = Seeded(seed);
}

Random::State Random::state() {
    return Current();
}

void Random::SetState(State s) {
    Current() = s;
}

uint32_t Random::NextUInt() {
    State& s = Current();
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

int Random::Range(int min, int max) {
    uint64_t r = NextUInt();
    // The span is taken in 64 bits: max - min does not fit an int for the widest ranges.
    if (max > min)
        return static_cast<int>(min + static_cast<int64_t>(r % static_cast<uint64_t>(int64_t{max} - min)));
    if (max < min)
        return static_cast<int>(min - static_cast<int64_t>(r % static_cast<uint64_t>(int64_t{min} - max)));
    return min;
}

float Random::value() {
    // 24 bits fit a float's mantissa exactly, so both 0 and 1 are reachable.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    float t = value();
    // Unlike min + (max - min) * t, this form gives exactly max at t = 1; its rounding can still
    // step just outside the range (even for min == max), hence the clamp.
    const float r = (1.0f - t) * min + t * max;
    return std::clamp(r, std::min(min, max), std::max(min, max));
}

}  // namespace engine
