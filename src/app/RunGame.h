#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "engine/core/Result.h"
#include "platform/api/Platform.h"

namespace sdk {
class RuntimePermissions;
}

namespace splurge {

class GameContext;

// How one run of the game differs by platform.
struct RunOptions {
    // Opened once the command line's script and set-up are checked, so that bad input opens no
    // window; a failure ends the run with status 1.
    std::function<engine::Result<std::unique_ptr<platform::Platform>>()> openPlatform;
    // Without --script, a script is read from standard input when it is not a terminal.
    bool scriptFromStandardInput = false;
    // Said on standard error when the game runs without a script; none: nothing.
    const char* noScriptNotice = nullptr;
    // At most this many times real time (frames paced by the wall clock); none: as fast as they run.
    std::optional<double> maxSpeed;
    // The platform draws frames, so that `screenshot` lines work.
    bool drawsFrames = false;
    // Every frame waits for the ad SDK's notifications due by its start, so that the run repeats
    // exactly; a recorded session always waits.
    bool waitForDelivery = true;
    // Who answers runtime permission questions, made for the run's context; none: they are granted.
    std::function<std::unique_ptr<sdk::RuntimePermissions>(const GameContext&)> permissions;
};

// Runs the game on a platform: reads and checks the script, prepares the data directory and the
// recording, opens the platform, builds the main scene and plays the script, or the player's input
// until the game quits (or SIGINT or SIGTERM asks it to). Returns the exit status: 0, 1 when an
// expectation failed or the platform could not open, 2 on a bad script or set-up.
int RunGame(const CommandLine& cl, const RunOptions& options);

}  // namespace splurge
