#pragma once

#include <cstdint>

#include "engine/core/Random.h"

namespace splurge::utiltest {

// A generator state whose next raw output is `output`, found by running the xorshift128 step
// backwards; lets tests make a draw land on an exact value.
inline engine::Random::State StateYielding(uint32_t output) {
    uint32_t t = output;  // solve output = t ^ (t >> 8)
    for (int i = 0; i < 4; ++i) t = output ^ (t >> 8);
    uint32_t s0 = t;  // solve t = s0 ^ (s0 << 11)
    for (int i = 0; i < 3; ++i) s0 = t ^ (s0 << 11);
    return {s0, 7, 11, 0};
}

// Raw outputs that make a draw give its lower bound, and a float draw its upper bound.
inline constexpr uint32_t kDrawLowest = 0;
inline constexpr uint32_t kDrawHighestFloat = 0xFFFFFFFFu;

}  // namespace splurge::utiltest
