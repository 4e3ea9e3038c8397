#pragma once

#include "engine/core/Handle.h"
#include "game/context/GameContext.h"
#include "game/flow/GameManager.h"

namespace splurge {

// The game that a run's verbs and dump lines reach: empty while scripts are checked, before the run
// has made its context and built the scene.
struct RunningGame {
    GameContext* context = nullptr;
    engine::Handle<GameManager> gameManager;
};

}  // namespace splurge
