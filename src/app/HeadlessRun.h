#pragma once

#include "app/CommandLine.h"

namespace splurge {

// Runs the game without a window, playing the script of the command line; returns the exit status.
int RunHeadless(const CommandLine& cl);
// What a headless run says on standard error when it has no script (standard input a terminal).
extern const char* const kNoScriptNotice;

}  // namespace splurge
