#pragma once

#include "engine/core/GameObject.h"

namespace splurge {

class Behavior;
class GameContext;
class IconPanel;
class MainUI;
class SelectMode;
class TitlePanel;

// The scene panels of the game flow at the 1920 × 1080 reference layout, with the control names
// that scripts use: the mode selection (ModeScatter, ModeShoot, ModeSettings, ModeStatistics), the title with
// its custom offer editor (TitleStart, TitleBack, TitleRandom, TitleFree, TitleCustom; CustomMessage,
// CustomPrice, CustomUnit, CustomConfirm, CustomClose) and the money counter (CounterBack, Berserk).
SelectMode& BuildSelectMode(GameContext& context, engine::GameObject& parent);
// The splash: the game's name on a backdrop of its own, which grows into place when it plays.
IconPanel& BuildSplash(GameContext& context, engine::GameObject& parent);
TitlePanel& BuildTitlePanel(GameContext& context, engine::GameObject& parent);
MainUI& BuildMainUI(GameContext& context, engine::GameObject& parent, Behavior& behavior);

}  // namespace splurge
