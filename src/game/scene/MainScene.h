#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/runtime/Engine.h"
#include "game/context/GameContext.h"
#include "game/flow/GameManager.h"

namespace splurge {

// Builds the main scene of the run `context` (its channel record and language) from the designer
// data in the assets directory: the game manager's object with the managers' scene parts, the
// panels and the 3D desk, each component handed the context. The game manager starts up (its Init
// runs) when the scene is complete. The context must outlive the engine's scene.
engine::Handle<GameManager> BuildMainScene(engine::Engine& engine, GameContext& context,
                                           const std::string& assetsDir);

}  // namespace splurge
