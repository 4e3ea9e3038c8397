#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace splurge {

// 32-bit integer arithmetic that wraps around on overflow, as the game's designer data expects,
// computed in unsigned arithmetic so that no signed overflow occurs.
inline int32_t AddWrap(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t SubWrap(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t MulWrap(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
inline int32_t NegWrap(int32_t a) {
    return static_cast<int32_t>(0u - static_cast<uint32_t>(a));
}

// A real number truncated toward zero to a 32-bit integer; values beyond the range saturate and NaN
// gives 0, where a plain cast would be undefined.
inline int32_t TruncToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace splurge
