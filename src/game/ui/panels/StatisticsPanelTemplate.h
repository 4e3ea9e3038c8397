#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace splurge {

class GameContext;

// The template of "StatisticsPanel": four rows of totals and the button StatisticsClose.
engine::GameObject& BuildStatisticsPanel(engine::Scene& scene, GameContext& context);

}  // namespace splurge
