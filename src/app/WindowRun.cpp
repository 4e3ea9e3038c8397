#include "app/WindowRun.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/GameDump.h"
#include "app/HeadlessRun.h"
#include "app/InputVerbs.h"
#include "app/ScenarioRunner.h"
#include "app/Script.h"
#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/runtime/Engine.h"
#include "game/scene/MainScene.h"
#include "platform/sdl/SdlPlatform.h"

namespace splurge {
namespace {

// The script of the command line, checked line by line before anything opens.
engine::Result<std::vector<ScriptLine>> ReadScriptLines(const std::string& fileName) {
    using R = engine::Result<std::vector<ScriptLine>>;
    std::string text;
    if (fileName == "-") {
        std::ostringstream ss;
        ss << std::cin.rdbuf();
        text = ss.str();
    } else {
        auto read = engine::ReadWholeFile(fileName);
        if (!read) return R::Failure(fileName + ": cannot read the script");
        text = std::move(*read);
    }
    auto lines = TokenizeScript(text);
    if (!lines) return R::Failure(fileName + ":" + lines.error());
    return std::move(*lines);
}

}  // namespace

int RunWindow(const CommandLine& cl) {
    std::vector<ScriptLine> lines;
    if (cl.script) {
        auto read = ReadScriptLines(*cl.script);
        if (!read) {
            std::fprintf(stderr, "%s\n", read.error().c_str());
            return 2;
        }
        lines = std::move(*read);
    }
    const std::string assetsDir = FindAssetsDir();
    auto channel = LoadChannelConfig(assetsDir, cl.channel);
    if (!channel) {
        std::fprintf(stderr, "splurge: %s\n", channel.error().c_str());
        return 2;
    }

    platform::sdl::PlatformOptions options;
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

    std::error_code ec;
    std::filesystem::create_directories(cl.dataDir, ec);
    engine::EngineConfig config;
    config.dataDir = cl.dataDir;
    config.assetsDir = assetsDir;
    config.screenWidth = (*platform)->width();
    config.screenHeight = (*platform)->height();
    if (cl.clock) {
        // A script's run is as reproducible as a headless one: the clock follows the game's frames.
        config.clock = std::make_unique<engine::SimulatedClock>(*cl.clock, [] {
            return engine::Engine::HasCurrent() ? engine::Engine::Current().time().realtimeSinceStartup()
                                                : 0.0;
        });
    }
    engine::Engine engine(std::move(config));
    (*platform)->Attach(engine);
    engine::Log::Info("window: " + (*platform)->description());
    BuildMainScene(engine, *channel, assetsDir);

    int status = 0;
    (*platform)->StartFrameClock();
    if (cl.script) {
        ScenarioRunner runner(engine, cl.fps);
        runner.SetDumpFiller(FillGameDump);
        runner.SetScreenshotter([&](const std::string& path) { return (*platform)->SaveScreenshot(path); });
        AddInputVerbs(runner);
        status = runner.Run(lines, *cl.script);
    } else {
        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        while (!engine.application().quitRequested()) {
            (*platform)->PollEvents();
            const auto now = Clock::now();
            engine.RunFrame(std::chrono::duration<double>(now - last).count());
            last = now;
        }
    }
    engine.Shutdown();
    (*platform)->Detach();
    if (cl.frameStats) std::fprintf(stderr, "%s\n", (*platform)->frameStats().Line().c_str());
    return status;
}

}  // namespace splurge
