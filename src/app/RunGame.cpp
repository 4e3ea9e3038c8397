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

// What a started run holds, in the order it is made: the run's context outlives the engine, and so
// every object of the scene.
struct GameRun::Parts {
    explicit Parts(int fps) : runner(fps) {}
    ScenarioRunner runner;
    ScenarioRunner::Playback playback;
    ServiceVerbs serviceVerbs;
    RunningGame game;
    std::optional<RunSetUp> setUp;
    std::unique_ptr<GameContext> context;
    std::unique_ptr<platform::Platform> platform;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<sdk::RuntimePermissions> permissions;
    std::unique_ptr<sdk::DesktopServices> services;
    // Paces the frames by the wall clock (RunOptions::maxSpeed); none: as fast as they run.
    std::function<void()> pacer;
    // Where the platform does not measure its frames, each frame's update is measured.
    engine::FrameStats updateStats;
    bool measureUpdates = false;
};

GameRun::GameRun(const CommandLine& cl, RunOptions options) : cl_(cl), options_(std::move(options)) {}

GameRun::~GameRun() = default;

std::optional<int> GameRun::Start() {
    // Everything the run depends on is read and checked before the game starts, so that bad input
    // leaves the data directory as it was and opens no window.
    haveScript_ = cl_.script || (options_.scriptFromStandardInput && !::isatty(STDIN_FILENO));
    const std::string fileName = cl_.script ? *cl_.script : "-";
    std::vector<ScriptLine> lines;
    if (haveScript_) {
        auto read = ReadScriptLines(fileName);
        if (!read) {
            std::fprintf(stderr, "%s\n", read.error().c_str());
            return 2;
        }
        lines = std::move(*read);
    }
    parts_ = std::make_unique<Parts>(cl_.fps);
    Parts& p = *parts_;
    ScenarioRunner& runner = p.runner;
    AddGameVerbs(runner, p.serviceVerbs, p.game);
    if (options_.drawsFrames)
        runner.SetScreenshotter([](const std::string&) { return engine::Status(); });  // checked, not run
    p.playback = runner.Begin(std::move(lines), fileName);
    if (int status = p.playback.status(); status != 0) return status;

    int refused = 0;
    p.setUp = PrepareRun(cl_, refused);
    if (!p.setUp) return refused;
    if (!haveScript_) ListenForDumpSignal();
    p.context = std::make_unique<GameContext>(p.setUp->channel, cl_.language);
    p.context->save.savingMethod = p.setUp->savingMethod;
    p.game.context = p.context.get();
    auto opened = options_.openPlatform();
    if (!opened) {
        std::fprintf(stderr, "%s\n", opened.error().c_str());
        return 1;
    }
    p.platform = std::move(*opened);
    platform::Platform& platform = *p.platform;

    engine::EngineConfig config;
    config.dataDir = cl_.dataDir;
    config.assetsDir = p.setUp->assetsDir;
    config.screenWidth = platform.width();
    config.screenHeight = platform.height();
    // The clock follows the game's frames, so that a run with a given clock repeats exactly.
    if (p.setUp->clock) config.clock = engine::Engine::FollowingClock(*p.setUp->clock);
    p.engine = std::make_unique<engine::Engine>(std::move(config));
    engine::Engine& engine = *p.engine;
    platform.Attach(engine);
    if (const std::string description = platform.description(); !description.empty())
        engine::Log::Info("window: " + description);
    if (options_.permissions) p.permissions = options_.permissions(*p.context);
    GameContext& context = *p.context;
    p.services = std::make_unique<sdk::DesktopServices>(
        engine,
        sdk::DesktopServices::Options{options_.waitForDelivery || p.setUp->recorder != nullptr,
                                      p.permissions.get(), [&context] { return context.LanguageId(); }});
    p.serviceVerbs.Attach(engine, *p.services, context);
    p.game.gameManager = BuildMainScene(engine, context, p.setUp->assetsDir);

    runner.Attach(engine);
    if (options_.drawsFrames)
        runner.SetScreenshotter(
            [&platform](const std::string& path) { return platform.SaveScreenshot(path); });
    // Asked to stop, the run ends at the next frame or script line and shuts the game down cleanly.
    std::signal(SIGINT, [](int) { g_stop = 1; });
    std::signal(SIGTERM, [](int) { g_stop = 1; });
    runner.SetStopFlag(&g_stop);
    // A frame waiting for a stalled request gives it up at the stop.
    engine.net().SetWaitStop([] { return g_stop != 0; });
    if (auto& recorder = p.setUp->recorder) {
        recorder->Attach(
            engine, InputRecorder::PlaybackArguments(*p.setUp->clock, platform.width(), platform.height(),
                                                     cl_.fps, cl_.channel, cl_.language));
        runner.SetLineObserver(
            [&recorder](const ScriptLine& line, bool done) { recorder->OnScriptLine(line, done); });
    }
    // Paced by the wall clock, so that a script of a given length lasts at least its length ÷ N; the
    // wait comes before a frame, outside its measured time.
    if (options_.maxSpeed) {
        const auto start = std::chrono::steady_clock::now();
        p.pacer = [&engine, start, speed = *options_.maxSpeed] {
            const std::chrono::duration<double> ahead(engine.time().realtimeSinceStartup() / speed);
            std::this_thread::sleep_until(
                start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(ahead));
        };
        runner.SetPacer(p.pacer);
    }
    p.measureUpdates = cl_.frameStats && !platform.frameStats();
    if (p.measureUpdates) runner.SetFrameStats(&p.updateStats);
    platform.StartFrames();
    if (!haveScript_ && options_.noScriptNotice) std::fputs(options_.noScriptNotice, stderr);
    return std::nullopt;
}

bool GameRun::Step() {
    Parts& p = *parts_;
    if (haveScript_) return p.runner.Step(p.playback);
    if (g_stop || p.engine->application().quitRequested()) return false;
    DumpIfAsked(p.runner);
    p.platform->PollEvents();
    // A recorded session runs on a fixed frame time, so that its playback repeats it.
    const double frameTime = p.platform->NextFrameTime();
    if (p.pacer) p.pacer();
    const auto start = std::chrono::steady_clock::now();
    p.engine->RunFrame(p.setUp->recorder ? p.runner.frameTime() : frameTime);
    if (p.measureUpdates)
        p.updateStats.Add(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    return true;
}

bool GameRun::waitsForRequests() const {
    const engine::HttpClient& net = parts_->engine->net();
    return net.frameWaitsForRequests() && net.runningCount() > 0;
}

int GameRun::Finish() {
    Parts& p = *parts_;
    if (p.setUp->recorder) p.setUp->recorder->Finish();
    if (p.measureUpdates) std::fprintf(stderr, "%s\n", p.updateStats.Line().c_str());
    p.engine->Shutdown();
    p.platform->Detach();
    if (cl_.frameStats)
        if (const engine::FrameStats* stats = p.platform->frameStats())
            std::fprintf(stderr, "%s\n", stats->Line().c_str());
    return p.playback.status();
}

int RunGame(const CommandLine& cl, const RunOptions& options) {
    GameRun run(cl, options);
    if (std::optional<int> status = run.Start()) return *status;
    while (run.Step()) {
    }
    return run.Finish();
}

}  // namespace splurge
