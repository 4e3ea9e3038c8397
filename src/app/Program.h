#pragma once

#include <string>
#include <vector>

namespace splurge {

// What `splurge ARGS...` does: --help and --version, a save maintenance command, or the game.
// Returns the exit status.
int RunProgram(const std::vector<std::string>& args);

}  // namespace splurge
