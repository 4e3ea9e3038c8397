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

// One run of the game on a platform, a frame at a time, so that a caller that must return between
// frames (the browser's) can drive it: Start reads and checks the script, prepares the data
// directory and the recording, opens the platform and builds the main scene; each Step plays the
// next piece of the script (a line, or one frame of a long one), or one frame of the player's input;
// Finish shuts the game down. Exit statuses: 0, 1 when an expectation failed or the platform could
// not open, 2 on a bad script or set-up.
class GameRun {
public:
    GameRun(const CommandLine& cl, RunOptions options);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Nothing when the game runs; else the exit status of a run that could not start.
    std::optional<int> Start();
    // False once the script has ended, the game quit or SIGINT or SIGTERM asked it to.
    bool Step();
    // Returns the exit status.
    int Finish();
    // The next frame waits for HTTP requests that still run (a script's run, whose results arrive
    // in the frame after their request); where no frame may wait (the browser), none starts yet.
    bool waitsForRequests() const;
    // The run plays a script (at the fixed frame time, whatever the wall clock does).
    bool scripted() const { return haveScript_; }

private:
    struct Parts;
    const CommandLine& cl_;
    RunOptions options_;
    bool haveScript_ = false;
    std::unique_ptr<Parts> parts_;
};

// Runs the game to its end: Start, then Step until it ends, then Finish.
int RunGame(const CommandLine& cl, const RunOptions& options);

}  // namespace splurge
