#pragma once

#include <cstdint>

namespace splurge {

// Which volume setting applies to a sound.
enum class AudioType : int32_t { Sound = 0, Music = 1 };

}  // namespace splurge
