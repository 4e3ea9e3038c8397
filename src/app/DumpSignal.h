#pragma once

namespace splurge {

class ScenarioRunner;

// A game played without a script prints a dump line on standard output when it gets SIGUSR1
// (`kill -USR1 PID`), at the next frame, as a script's `dump` line would; a recording gets the line
// too. Listening starts before the game does, so that an early signal does not end the process.
void ListenForDumpSignal();
// Prints the dump asked for since the last call, if any.
void DumpIfAsked(ScenarioRunner& runner);

}  // namespace splurge
