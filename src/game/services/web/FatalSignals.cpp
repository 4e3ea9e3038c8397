#include "game/services/FatalSignals.h"

namespace splurge::Korvane {

// The browser raises no signals: a WebAssembly trap or an abort ends the program inside the page's
// JavaScript, after which none of the program's code runs, so there is nothing to install here.
void InstallFatalSignals(std::atomic<bool>&) {}

void RemoveFatalSignals() {}

}  // namespace splurge::Korvane
