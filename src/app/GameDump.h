#pragma once

#include "app/RunningGame.h"
#include "engine/json/JsonValue.h"

namespace splurge {

// Fills the game's members of a runner dump line from the running game.
void FillGameDump(engine::JsonObject& dump, const RunningGame& game);

}  // namespace splurge
