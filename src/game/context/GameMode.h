#pragma once

#include <cstdint>

namespace splurge {

// The mode chosen last on the mode selection; None before any choice. The values are the mode
// selection's indexes.
enum class GameMode : int32_t { None = 0, Scatter = 1, Shoot = 2 };

}  // namespace splurge
