/*
 * The signal handler only sets a flag; the dump itself runs later, in DumpIfAsked, outside the
 * handler.
 */
#include "app/DumpSignal.h"

#include <csignal>

#include "app/ScenarioRunner.h"

namespace splurge {
namespace {

volatile std::sig_atomic_t g_dumpAsked = 0;

}  // namespace

void ListenForDumpSignal() {
    std::signal(SIGUSR1, [](int) { g_dumpAsked = 1; });
}

void DumpIfAsked(ScenarioRunner& runner) {
    if (!g_dumpAsked) return;
    // Cleared before the run, so that a signal arriving during it asks for another dump.
    g_dumpAsked = 0;
    runner.Run({ScriptLine{0, "dump", {}}}, "SIGUSR1");
}

}  // namespace splurge
