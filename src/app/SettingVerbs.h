#pragma once

#include "app/RunningGame.h"

namespace splurge {

class ScenarioRunner;

// The runner's verb for the settings record, which no panel changes yet:
//   setting NAME VALUE   sets the field NAME of the game's settings (a number, true or false, or
//                        any text for a text field) and applies the settings with a save, as a
//                        settings panel does when the player changes one
void AddSettingVerbs(ScenarioRunner& runner, const RunningGame& game);

}  // namespace splurge
