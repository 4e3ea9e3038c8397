#pragma once

#include <optional>
#include <string>

#include "engine/runtime/Engine.h"

namespace platform {

// The windowless platform: a 1920 × 1080 screen, a simulated clock when a start time is given,
// addresses recorded in the log instead of opened, and frames that wait for the HTTP requests
// started before them.
struct HeadlessOptions {
    std::string dataDir;
    std::string assetsDir;
    std::optional<double> clockStart;  // Unix seconds
};

engine::EngineConfig HeadlessConfig(const HeadlessOptions& options);
void InstallHeadless(engine::Engine& engine);

}  // namespace platform
