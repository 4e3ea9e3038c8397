#pragma once

#include <optional>
#include <string>

#include "engine/runtime/Engine.h"

namespace platform {

// The windowless platform: a screen of the given size (1920 × 1080 by default), a simulated clock
// when a start time is given, addresses recorded in the log instead of opened, and frames that
// wait for the HTTP requests started before them.
struct HeadlessOptions {
    std::string dataDir;
    std::string assetsDir;
    std::optional<double> clockStart;  // Unix seconds
    int screenWidth = 1920;
    int screenHeight = 1080;
};

engine::EngineConfig HeadlessConfig(const HeadlessOptions& options);
void InstallHeadless(engine::Engine& engine);

}  // namespace platform
