#include "platform/headless/HeadlessPlatform.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

namespace platform {

engine::EngineConfig HeadlessConfig(const HeadlessOptions& options) {
    engine::EngineConfig config;
    config.dataDir = options.dataDir;
    config.assetsDir = options.assetsDir;
    config.screenWidth = options.screenWidth;
    config.screenHeight = options.screenHeight;
    if (options.clockStart) {
        config.clock = std::make_unique<engine::SimulatedClock>(*options.clockStart, [] {
            return engine::Engine::HasCurrent() ? engine::Engine::Current().time().realtimeSinceStartup()
                                                : 0.0;
        });
    }
    return config;
}

void InstallHeadless(engine::Engine& engine) {
    engine.application().SetUrlOpener([](const std::string& url) {
        engine::Log::Info("open address " + url);
        return true;
    });
    // A result then always arrives in the frame after its request started, however slow the server.
    engine.net().SetFrameWaitsForRequests(true);
}

}  // namespace platform
