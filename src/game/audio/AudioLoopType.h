#pragma once

#include <cstdint>

namespace splurge {

// Whether a sound's clip loops.
enum class AudioLoopType : int32_t { NonLoop = 0, Loop = 1 };

}  // namespace splurge
