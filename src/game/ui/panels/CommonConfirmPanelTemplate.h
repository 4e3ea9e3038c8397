#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace splurge {

class GameContext;

// The "CommonConfirmPanel" template: a dimmed, modal full-screen panel with a centred dialog that
// holds the message and one row of the six buttons, in navigation order: the cross, the two blue
// and the two red labelled buttons, the tick. Each button's object is named by its button type.
engine::GameObject& BuildCommonConfirmPanel(engine::Scene& scene, GameContext& context);

}  // namespace splurge
