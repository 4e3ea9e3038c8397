#pragma once

#include "engine/assets/AssetLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace splurge {

class GameContext;

// Registers the templates of the panels that are loaded by name, each at its panel address; their
// components are handed `context`.
void RegisterPanelTemplates(engine::AssetLoader& loader, GameContext& context);

// The template of the selection frame: a translucent highlight laid over the selected control.
engine::GameObject& BuildSelectFrame(engine::Scene& scene);

}  // namespace splurge
