#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/DataDirectoryLock.h"
#include "app/InputRecorder.h"
#include "app/RunningGame.h"
#include "app/ScenarioRunner.h"
#include "app/ServiceVerbs.h"
#include "game/context/ChannelConfig.h"
#include "game/save/SavingMethod.h"

namespace splurge {

// What a run, with or without the window, reads and makes ready before its engine starts.
struct RunSetUp {
    std::string assetsDir;
    ChannelConfig channel;
    std::unique_ptr<InputRecorder> recorder;
    // The game's clock: the command line's, or now when a recording needs one to be replayed.
    std::optional<double> clock;
    SavingMethod savingMethod = SavingMethod::PlayerPrefs;
    // Held for the whole run: no other game or save command uses the data directory meanwhile.
    std::optional<DataDirectoryLock> lock;
};

// The assets directory: $SPLURGE_ASSETS_DIR, else the one beside the installed program, else the
// source tree's.
std::string FindAssetsDir();

// Loads the channel record, reads the save back-end from the environment, makes the data directory
// (readable by its owner only), locks it and opens the recording. On failure it says why on
// standard error, sets `status` (2 for bad input, 1 for a data directory in use) and gives
// nothing: the run ends, its data left as it was.
std::optional<RunSetUp> PrepareRun(const CommandLine& cl, int& status);

// The verbs and the dump lines every run's scripts share, reaching `game` once it runs.
void AddGameVerbs(ScenarioRunner& runner, ServiceVerbs& serviceVerbs, const RunningGame& game);

}  // namespace splurge
