#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/runtime/Engine.h"
#include "game/flow/ChannelConfig.h"
#include "game/flow/GameManager.h"

namespace splurge {

// Builds the main scene: the game manager's object with the managers' scene parts, the panels and
// the 3D desk, from the designer data in the assets directory. The game manager starts up (its
// Init runs) when the scene is complete. A `language` other than "" is the language of this run,
// whatever the settings say.
engine::Handle<GameManager> BuildMainScene(engine::Engine& engine, const ChannelConfig& channel,
                                           const std::string& assetsDir, const std::string& language = "");

}  // namespace splurge
