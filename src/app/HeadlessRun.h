#pragma once

#include "app/CommandLine.h"

namespace splurge {

// Runs the game without a window, playing the script of the command line; returns the exit status.
int RunHeadless(const CommandLine& cl);

}  // namespace splurge
