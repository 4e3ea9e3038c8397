/*
 * Starts the game on a platform that has no window. The command line becomes run options, among
 * them a factory for the headless platform, and RunGame does the run and supplies the exit status.
 */
#include "app/HeadlessRun.h"

#include <unistd.h>

#include "app/RunGame.h"
#include "platform/headless/HeadlessPlatform.h"

namespace splurge {

const char* const kNoScriptNotice =
    "splurge: headless without a script: the game runs in real time with no input until you stop it "
    "(Ctrl+C).\n"
    "splurge: to play script lines, give --script FILE, or --script - and type them, then Ctrl+D.\n";

int RunHeadless(const CommandLine& cl) {
    RunOptions options;
    options.scriptFromStandardInput = true;
    options.noScriptNotice = kNoScriptNotice;
    options.maxSpeed = cl.maxSpeed;
    // Played by hand (no script), frames keep to the wall clock.
    const bool pace = !cl.script && ::isatty(STDIN_FILENO);
    // The lambda holds cl by reference, which works because cl outlives the RunGame call below. At
    // 50 fps the frame length is 0.02 seconds.
    options.openPlatform = [&cl, pace]() -> engine::Result<std::unique_ptr<platform::Platform>> {
        return std::unique_ptr<platform::Platform>(
            std::make_unique<platform::HeadlessPlatform>(platform::HeadlessPlatform::Options{
                cl.width, cl.height, 1.0 / static_cast<double>(cl.fps), pace}));
    };
    return RunGame(cl, options);
}

}  // namespace splurge
