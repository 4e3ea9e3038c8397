#pragma once

#include <cstdint>

namespace splurge {

// The game's coarse state; Title and Gaming run time at scale 1, Pause stops it.
enum class GameState : int32_t { Null = 0, Title = 1, Gaming = 2, Pause = 3 };

const char* GameStateName(GameState state);  // "Null", "Title", "Gaming", "Pause"

}  // namespace splurge
