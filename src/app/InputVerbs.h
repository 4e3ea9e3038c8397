#pragma once

namespace splurge {

class ScenarioRunner;

// The runner's verbs that act through the player's input path: click, hold, release and type on UI
// controls by object name, tap, drag and press (held until lift) on 3D objects by name.
void AddInputVerbs(ScenarioRunner& runner);

}  // namespace splurge
