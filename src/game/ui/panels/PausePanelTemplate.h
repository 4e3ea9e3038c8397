#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace splurge {

class GameContext;

// The template of "PausePanel": a heading and the buttons PauseResume, PauseSettings, PauseHome and
// PauseQuit.
engine::GameObject& BuildPausePanel(engine::Scene& scene, GameContext& context);

}  // namespace splurge
