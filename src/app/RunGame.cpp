#include "app/RunGame.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <iostream>
#include <thread>

#include "app/DumpSignal.h"
#include "app/RunSetUp.h"
#include "app/ScenarioRunner.h"
#include "app/Script.h"
#include "app/ServiceVerbs.h"
#include "engine/core/Clock.h"
#include "engine/core/Excerpt.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameStats.h"
#include "game/scene/MainScene.h"
#include "sdk/ads/api/RuntimePermissions.h"
#include "sdk/desktop/DesktopServices.h"

namespace splurge {
namespace {

volatile std::sig_atomic_t g_stop = 0;

// The script of the command line (or standard input), read whole and split into lines.
engine::Result<std::vector<ScriptLine>> ReadScriptLines(const std::string& fileName) {
    using R = engine::Result<std::vector<ScriptLine>>;
    auto read = ReadScript(fileName, std::cin);
    if (!read) return R::Failure("splurge: cannot read the script: " + engine::Escaped(read.error()));
    auto lines = TokenizeScript(*read);
    if (!lines) return R::Failure(engine::Escaped(fileName) + ":" + lines.error());
    return lines;
}

}  // namespace

int RunGame(const CommandLine& cl, const RunOptions& options) {
    // Everything the run depends on is read and checked before the game starts, so that bad input
    // leaves the data directory as it was and opens no window.
    const bool haveScript = cl.script || (options.scriptFromStandardInput && !::isatty(STDIN_FILENO));
    const std::string fileName = cl.script ? *cl.script : "-";
    std::vector<ScriptLine> lines;
    if (haveScript) {
        auto read = ReadScriptLines(fileName);
        if (!read) {
            std::fprintf(stderr, "%s\n", read.error().c_str());
            return 2;
        }
        lines = std::move(*read);
    }
    ScenarioRunner runner(cl.fps);
    ServiceVerbs serviceVerbs;
    RunningGame game;
    AddGameVerbs(runner, serviceVerbs, game);
    if (options.drawsFrames)
        runner.SetScreenshotter([](const std::string&) { return engine::Status(); });  // checked, not run
    if (int status = runner.Check(lines, fileName); status != 0) return status;

    int refused = 0;
    auto setUp = PrepareRun(cl, refused);
    if (!setUp) return refused;
    if (!haveScript) ListenForDumpSignal();
    auto& recorder = setUp->recorder;
    // The run's context outlives the engine, and so every object of the scene.
    GameContext context(setUp->channel, cl.language);
    context.save.savingMethod = setUp->savingMethod;
    game.context = &context;
    auto opened = options.openPlatform();
    if (!opened) {
        std::fprintf(stderr, "%s\n", opened.error().c_str());
        return 1;
    }
    platform::Platform& platform = **opened;

    engine::EngineConfig config;
    config.dataDir = cl.dataDir;
    config.assetsDir = setUp->assetsDir;
    config.screenWidth = platform.width();
    config.screenHeight = platform.height();
    // The clock follows the game's frames, so that a run with a given clock repeats exactly.
    if (setUp->clock) config.clock = engine::Engine::FollowingClock(*setUp->clock);
    engine::Engine engine(std::move(config));
    platform.Attach(engine);
    if (const std::string description = platform.description(); !description.empty())
        engine::Log::Info("window: " + description);
    std::unique_ptr<sdk::RuntimePermissions> permissions =
        options.permissions ? options.permissions(context) : nullptr;
    sdk::DesktopServices services(engine, {options.waitForDelivery || recorder != nullptr, permissions.get(),
                                           [&context] { return context.LanguageId(); }});
    serviceVerbs.Attach(engine, services, context);
    game.gameManager = BuildMainScene(engine, context, setUp->assetsDir);

    runner.Attach(engine);
    if (options.drawsFrames)
        runner.SetScreenshotter(
            [&platform](const std::string& path) { return platform.SaveScreenshot(path); });
    // Asked to stop, the run ends at the next frame or script line and shuts the game down cleanly.
    std::signal(SIGINT, [](int) { g_stop = 1; });
    std::signal(SIGTERM, [](int) { g_stop = 1; });
    runner.SetStopFlag(&g_stop);
    // A frame waiting for a stalled request gives it up at the stop.
    engine.net().SetWaitStop([] { return g_stop != 0; });
    if (recorder) {
        recorder->Attach(engine,
                         InputRecorder::PlaybackArguments(*setUp->clock, platform.width(), platform.height(),
                                                          cl.fps, cl.channel, cl.language));
        runner.SetLineObserver(
            [&recorder](const ScriptLine& line, bool done) { recorder->OnScriptLine(line, done); });
    }
    // Paced by the wall clock, so that a script of a given length lasts at least its length ÷ N; the
    // wait comes before a frame, outside its measured time.
    std::function<void()> pacer;
    if (options.maxSpeed) {
        const auto start = std::chrono::steady_clock::now();
        pacer = [&engine, start, speed = *options.maxSpeed] {
            const std::chrono::duration<double> ahead(engine.time().realtimeSinceStartup() / speed);
            std::this_thread::sleep_until(
                start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(ahead));
        };
        runner.SetPacer(pacer);
    }
    // Where the platform does not measure its frames, each frame's update is measured.
    engine::FrameStats updateStats;
    const bool measureUpdates = cl.frameStats && !platform.frameStats();
    if (measureUpdates) runner.SetFrameStats(&updateStats);
    int status = 0;
    platform.StartFrames();
    if (haveScript) {
        status = runner.Run(lines, fileName);
    } else {
        if (options.noScriptNotice) std::fputs(options.noScriptNotice, stderr);
        while (!g_stop && !engine.application().quitRequested()) {
            DumpIfAsked(runner);
            platform.PollEvents();
            // A recorded session runs on a fixed frame time, so that its playback repeats it.
            const double frameTime = platform.NextFrameTime();
            if (pacer) pacer();
            const auto start = std::chrono::steady_clock::now();
            engine.RunFrame(recorder ? runner.frameTime() : frameTime);
            if (measureUpdates)
                updateStats.Add(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count());
        }
    }
    if (recorder) recorder->Finish();
    if (measureUpdates) std::fprintf(stderr, "%s\n", updateStats.Line().c_str());
    engine.Shutdown();
    platform.Detach();
    if (cl.frameStats)
        if (const engine::FrameStats* stats = platform.frameStats())
            std::fprintf(stderr, "%s\n", stats->Line().c_str());
    return status;
}

}  // namespace splurge
