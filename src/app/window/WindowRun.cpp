#include "app/window/WindowRun.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>

#include "app/DumpSignal.h"
#include "app/RunSetUp.h"
#include "app/ScenarioRunner.h"
#include "app/Script.h"
#include "app/ServiceVerbs.h"
#include "app/window/DialogPermissions.h"
#include "engine/core/Clock.h"
#include "engine/core/Excerpt.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "game/lang/MutilangManager.h"
#include "game/scene/MainScene.h"
#include "platform/sdl/SdlPlatform.h"
#include "sdk/desktop/DesktopServices.h"

namespace splurge {

int RunWindow(const CommandLine& cl) {
    // As headless: everything the run depends on is read and checked before the window opens.
    std::vector<ScriptLine> lines;
    const std::string fileName = cl.script ? *cl.script : "-";
    ScenarioRunner runner(cl.fps);
    ServiceVerbs serviceVerbs;
    AddGameVerbs(runner, serviceVerbs);
    runner.SetScreenshotter([](const std::string&) { return engine::Status(); });  // checked, not run
    if (cl.script) {
        auto read = ReadScript(fileName, std::cin);
        if (!read) {
            std::fprintf(stderr, "splurge: cannot read the script: %s\n",
                         engine::Escaped(read.error()).c_str());
            return 2;
        }
        auto tokens = TokenizeScript(*read);
        if (!tokens) {
            std::fprintf(stderr, "%s:%s\n", engine::Escaped(fileName).c_str(), tokens.error().c_str());
            return 2;
        }
        lines = std::move(*tokens);
        if (int status = runner.Check(lines, fileName); status != 0) return status;
    }
    int refused = 0;
    auto setUp = PrepareRun(cl, refused);
    if (!setUp) return refused;
    if (!cl.script) ListenForDumpSignal();
    auto& recorder = setUp->recorder;
    const auto& clock = setUp->clock;

    platform::sdl::PlatformOptions options;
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
    config.assetsDir = setUp->assetsDir;
    config.screenWidth = (*platform)->width();
    config.screenHeight = (*platform)->height();
    if (clock) {
        // A script's run (and a recorded one) is as reproducible as a headless one: the clock
        // follows the game's frames.
        config.clock = std::make_unique<engine::SimulatedClock>(*clock, [] {
            return engine::Engine::HasCurrent() ? engine::Engine::Current().time().realtimeSinceStartup()
                                                : 0.0;
        });
    }
    engine::Engine engine(std::move(config));
    (*platform)->Attach(engine);
    engine::Log::Info("window: " + (*platform)->description());
    // A script's run and a recorded session wait for the ad SDK's notifications each frame, as
    // headless, so that they repeat exactly; the player is asked the permission questions.
    DialogPermissions permissions;
    sdk::DesktopServices services(
        engine, {cl.script.has_value() || recorder != nullptr, cl.script ? nullptr : &permissions,
                 [] { return MutilangManager::LanguageId(); }});
    serviceVerbs.Attach(engine, services);
    BuildMainScene(engine, setUp->channel, setUp->assetsDir, cl.language);

    if (recorder) {
        recorder->Attach(engine,
                         InputRecorder::PlaybackArguments(*clock, (*platform)->width(), (*platform)->height(),
                                                          cl.fps, cl.channel, cl.language));
        runner.SetLineObserver(
            [&recorder](const ScriptLine& line, bool done) { recorder->OnScriptLine(line, done); });
    }
    int status = 0;
    (*platform)->StartFrameClock();
    if (cl.script) {
        runner.Attach(engine);
        runner.SetScreenshotter([&](const std::string& path) { return (*platform)->SaveScreenshot(path); });
        status = runner.Run(lines, fileName);
    } else {
        runner.Attach(engine);
        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        while (!engine.application().quitRequested()) {
            DumpIfAsked(runner);
            (*platform)->PollEvents();
            const auto now = Clock::now();
            // A recorded session runs on a fixed frame time, so that its playback repeats it.
            engine.RunFrame(recorder ? runner.frameTime()
                                     : std::chrono::duration<double>(now - last).count());
            last = now;
        }
    }
    if (recorder) recorder->Finish();
    engine.Shutdown();
    (*platform)->Detach();
    if (cl.frameStats) std::fprintf(stderr, "%s\n", (*platform)->frameStats().Line().c_str());
    return status;
}

}  // namespace splurge
