#pragma once

#include <string>

#include "engine/core/Result.h"
#include "engine/math/Vector.h"

namespace splurge {

class ScenarioRunner;

// The runner's verbs that act through the player's input path: click, hold, release and type on UI
// controls by object name, tap, drag and press (held until lift) on 3D objects by name.
void AddInputVerbs(ScenarioRunner& runner);

// Where the active 3D object named `name` shows on the main camera's screen: its collider's centre,
// or its position without a collider.
engine::Result<engine::Vector2> ScreenPointOf(const std::string& name);

}  // namespace splurge
