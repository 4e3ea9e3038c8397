#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace splurge {

class GameContext;

// The "TextTipPanel" template: a full-screen panel that stacks its tips in a column near the top
// centre, newest at the bottom, with the template of one tip item. Tips never take the pointer.
engine::GameObject& BuildTextTipPanel(engine::Scene& scene, GameContext& context);

}  // namespace splurge
