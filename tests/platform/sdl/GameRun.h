#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/window/WindowRun.h"
#include "platform/sdl/WindowTestSupport.h"

namespace splurge::testing {

// The exit status and standard output of one run of the game.
struct GameRun {
    int status;
    std::string out;
};

// One run of the game as `splurge [--headless] ARGS...` with its own data directory, `name`-data
// under `work`; its standard output goes to `name`.out there.
inline GameRun RunGame(const std::filesystem::path& work, const std::string& name,
                       std::vector<std::string> args, bool headless) {
    args.insert(args.begin(), {"--data-dir", (work / (name + "-data")).string()});
    if (headless) args.insert(args.begin(), "--headless");
    auto cl = ParseCommandLine(args);
    EXPECT_TRUE(cl) << cl.error();
    StdoutCapture capture(work / (name + ".out"));
    const int status = headless ? RunHeadless(*cl) : RunWindow(*cl);
    return {status, capture.Stop()};
}

}  // namespace splurge::testing
