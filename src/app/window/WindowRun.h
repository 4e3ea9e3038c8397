#pragma once

#include "app/CommandLine.h"

namespace splurge {

// Runs the game in a window: played by the player, or by the command line's script at its fixed
// frame time. Returns the exit status: as headless runs do, and 1 when no window can be opened.
int RunWindow(const CommandLine& cl);

}  // namespace splurge
