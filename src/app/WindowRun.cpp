/*
 * Plays the game in a window, either from a script or for a player until the application quits.
 * The script, channel configuration and data directory are dealt with first, and a failure there
 * returns before a window exists. The platform is then opened, its size goes into the engine's
 * configuration, and the services and scene are built on that engine. A script is driven by the
 * runner, while a player's run loops over events and frames timed by the wall clock. Shutdown
 * follows in both cases.
 */
#include "app/WindowRun.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/DialogPermissions.h"
#include "app/GameDump.h"
#include "app/HeadlessRun.h"
#include "app/InputVerbs.h"
#include "app/ScenarioRunner.h"
#include "app/Script.h"
#include "app/ServiceVerbs.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "game/scene/MainScene.h"
#include "platform/sdl/SdlPlatform.h"
#include "sdk/desktop/DesktopServices.h"

namespace splurge {

int RunWindow(const CommandLine& cl) {
    // As headless: everything the run depends on is read and checked before the window opens.
    std::vector<ScriptLine> lines;
    // The name also labels the script's error messages; it stays "-" when there is no script.
    const std::string fileName = cl.script ? *cl.script : "-";
    ScenarioRunner runner(cl.fps);
    ServiceVerbs serviceVerbs;
    // The filler keeps a reference to serviceVerbs, which lives as long as the runner in this
    // function.
    runner.SetDumpFiller([&serviceVerbs](engine::JsonObject& dump) {
        FillGameDump(dump);
        serviceVerbs.FillDump(dump);
    });
    runner.SetScreenshotter([](const std::string&) { return engine::Status(); });  // checked, not run
    // The verbs must be added before Check below, which needs them to judge the script's lines.
    AddInputVerbs(runner);
    serviceVerbs.AddTo(runner);
    if (cl.script) {
        auto read = ReadScript(fileName, std::cin);
        if (!read) {
            std::fprintf(stderr, "splurge: cannot read the script: %s\n", read.error().c_str());
            return 2;
        }
        auto tokens = TokenizeScript(*read);
        if (!tokens) {
            std::fprintf(stderr, "%s:%s\n", fileName.c_str(), tokens.error().c_str());
            return 2;
        }
        lines = std::move(*tokens);
        if (int status = runner.Check(lines, fileName); status != 0) return status;
    }
    const std::string assetsDir = FindAssetsDir();
    auto channel = LoadChannelConfig(assetsDir, cl.channel);
    if (!channel) {
        std::fprintf(stderr, "splurge: %s\n", channel.error().c_str());
        return 2;
    }
    if (cl.onlineConfig) channel->onlineConfigURL = *cl.onlineConfig;
    std::error_code ec;
    std::filesystem::create_directories(cl.dataDir, ec);
    // The error code of the creation is not looked at: what counts is whether a directory is there
    // afterwards, so one that already existed passes.
    if (!std::filesystem::is_directory(cl.dataDir, ec)) {
        std::fprintf(stderr, "splurge: the data directory %s is not a directory and cannot be made one\n",
                     Quoted(cl.dataDir).c_str());
        return 2;
    }

    platform::sdl::PlatformOptions options;
    // Without a given size the platform's default options stand.
    if (cl.sizeGiven) {
        options.window.width = cl.width;
        options.window.height = cl.height;
    }
    options.scripted = cl.script.has_value();
    options.scriptedFps = cl.fps;
    options.frameStats = cl.frameStats;
    auto platform = platform::sdl::SdlPlatform::Open(options);
    if (!platform) {
        std::fprintf(stderr,
                     "splurge: cannot open the game's window: %s\n"
                     "splurge: the window needs a display (DISPLAY or WAYLAND_DISPLAY); without one, run "
                     "headless: splurge --headless [--script FILE]\n",
                     platform.error().c_str());
        return 1;
    }

    engine::EngineConfig config;
    config.dataDir = cl.dataDir;
    config.assetsDir = assetsDir;
    // Taken from the opened window rather than from the command line, so the engine works with the
    // size the window really has.
    config.screenWidth = (*platform)->width();
    config.screenHeight = (*platform)->height();
    if (cl.clock) {
        // A script's run is as reproducible as a headless one: the clock follows the game's frames.
        config.clock = std::make_unique<engine::SimulatedClock>(*cl.clock, [] {
            // The clock can be asked before an engine is current; it then counts zero seconds
            // since the start.
            return engine::Engine::HasCurrent() ? engine::Engine::Current().time().realtimeSinceStartup()
                                                : 0.0;
        });
    }
    engine::Engine engine(std::move(config));
    (*platform)->Attach(engine);
    engine::Log::Info("window: " + (*platform)->description());
    // A script's services behave as headless, so that its run repeats exactly; the player gets the
    // ad panel and is asked the permission questions.
    DialogPermissions permissions;
    sdk::DesktopServices services(engine, {cl.script.has_value(), &permissions});
    // Attached before the scene is built, so that what the build logs is counted too.
    serviceVerbs.Attach(engine, services);
    BuildMainScene(engine, *channel, assetsDir);

    int status = 0;
    (*platform)->StartFrameClock();
    if (cl.script) {
        runner.Attach(engine);
        runner.SetScreenshotter([&](const std::string& path) { return (*platform)->SaveScreenshot(path); });
        status = runner.Run(lines, fileName);
    } else {
        using Clock = std::chrono::steady_clock;
        // Started after the scene is built, so the first frame's time does not include the
        // loading.
        auto last = Clock::now();
        while (!engine.application().quitRequested()) {
            (*platform)->PollEvents();
            const auto now = Clock::now();
            // The frame gets the seconds since the previous pass: 16 ms between passes gives
            // 0.016.
            engine.RunFrame(std::chrono::duration<double>(now - last).count());
            last = now;
        }
    }
    // The engine shuts down while the platform is still attached, and only then is the platform
    // detached.
    engine.Shutdown();
    (*platform)->Detach();
    if (cl.frameStats) std::fprintf(stderr, "%s\n", (*platform)->frameStats().Line().c_str());
    return status;
}

}  // namespace splurge
