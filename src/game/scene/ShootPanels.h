#pragma once

#include "engine/core/GameObject.h"

namespace splurge {

class GameContext;
class ShootMode;

// The shooting mode's interface root "ShootUI" under `parent`: survival time, level and experience
// bar, ammunition, the shoot, end and automatic-mode buttons, and the level-up, game-over and
// teaching panels, handed to the controller. It starts hidden.
void BuildShootUI(GameContext& context, engine::GameObject& parent, ShootMode& mode);

}  // namespace splurge
