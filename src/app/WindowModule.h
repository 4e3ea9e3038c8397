#pragma once

#include "app/CommandLine.h"

namespace splurge {

// Runs the game in a window through the window's module (libsplurge-window.so: the SDL platform and
// the window's run), opened only now, so that headless runs never load SDL, its font libraries or
// OpenGL. Returns the window run's exit status, or 1 when the module cannot be opened.
int RunWindowModule(const CommandLine& cl);

}  // namespace splurge
