#include "app/HeadlessRun.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <thread>

#include "app/DumpSignal.h"
#include "app/RunSetUp.h"
#include "app/ScenarioRunner.h"
#include "app/Script.h"
#include "app/ServiceVerbs.h"
#include "engine/core/Excerpt.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Engine.h"
#include "game/lang/MutilangManager.h"
#include "game/scene/MainScene.h"
#include "platform/headless/HeadlessPlatform.h"
#include "sdk/desktop/DesktopServices.h"

namespace splurge {
namespace {

volatile std::sig_atomic_t g_stop = 0;

}  // namespace

std::string FindAssetsDir() {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("SPLURGE_ASSETS_DIR"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path installed = exe.parent_path().parent_path() / "share" / "splurge" / "assets";
        if (fs::is_directory(installed, ec)) return installed.string();
    }
    return SPLURGE_SOURCE_ASSETS_DIR;
}

const char* const kNoScriptNotice =
    "splurge: headless without a script: the game runs in real time with no input until you stop it "
    "(Ctrl+C).\n"
    "splurge: to play script lines, give --script FILE, or --script - and type them, then Ctrl+D.\n";

int RunHeadless(const CommandLine& cl) {
    // Everything the run depends on is read and checked before the game starts, so that bad input
    // leaves the data directory as it was.
    std::string fileName = "-";
    std::string text;
    bool haveScript = false;
    if (cl.script || !isatty(STDIN_FILENO)) {
        if (cl.script) fileName = *cl.script;
        haveScript = true;
        auto read = ReadScript(fileName, std::cin);
        if (!read) {
            std::fprintf(stderr, "splurge: cannot read the script: %s\n",
                         engine::Escaped(read.error()).c_str());
            return 2;
        }
        text = std::move(*read);
    }
    auto lines = TokenizeScript(text);
    if (!lines) {
        std::fprintf(stderr, "%s:%s\n", engine::Escaped(fileName).c_str(), lines.error().c_str());
        return 2;
    }
    ScenarioRunner runner(cl.fps);
    ServiceVerbs serviceVerbs;
    AddGameVerbs(runner, serviceVerbs);
    if (int status = runner.Check(*lines, fileName); status != 0) return status;

    int refused = 0;
    auto setUp = PrepareRun(cl, refused);
    if (!setUp) return refused;
    if (!haveScript) ListenForDumpSignal();
    auto& recorder = setUp->recorder;
    engine::Engine engine(
        platform::HeadlessConfig({cl.dataDir, setUp->assetsDir, setUp->clock, cl.width, cl.height}));
    platform::InstallHeadless(engine);
    sdk::DesktopServices services(engine, {true, nullptr, [] { return MutilangManager::LanguageId(); }});
    serviceVerbs.Attach(engine, services);
    BuildMainScene(engine, setUp->channel, setUp->assetsDir, cl.language);

    runner.Attach(engine);
    engine::FrameStats frameStats;
    if (cl.frameStats) runner.SetFrameStats(&frameStats);
    // Asked to stop, the run ends at the next frame or script line and shuts the game down cleanly.
    std::signal(SIGINT, [](int) { g_stop = 1; });
    std::signal(SIGTERM, [](int) { g_stop = 1; });
    runner.SetStopFlag(&g_stop);
    // A frame waiting for a stalled request gives it up at the stop.
    engine.net().SetWaitStop([] { return g_stop != 0; });
    if (recorder) {
        recorder->Attach(engine, InputRecorder::PlaybackArguments(*setUp->clock, cl.width, cl.height, cl.fps,
                                                                  cl.channel, cl.language));
        runner.SetLineObserver(
            [&recorder](const ScriptLine& line, bool done) { recorder->OnScriptLine(line, done); });
    }
    // Paced by the wall clock, so that a script of a given length lasts at least its length ÷ N.
    if (cl.maxSpeed) {
        const auto start = std::chrono::steady_clock::now();
        runner.SetPacer([&engine, start, speed = *cl.maxSpeed] {
            const std::chrono::duration<double> ahead(engine.time().realtimeSinceStartup() / speed);
            std::this_thread::sleep_until(
                start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(ahead));
        });
    }
    int status = 0;
    if (haveScript) {
        status = runner.Run(*lines, fileName);
    } else {
        std::fputs(kNoScriptNotice, stderr);
        const auto frame = std::chrono::duration<double>(runner.frameTime());
        auto next = std::chrono::steady_clock::now();
        while (!g_stop && !engine.application().quitRequested()) {
            DumpIfAsked(runner);
            runner.RunFrames(1);
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
            std::this_thread::sleep_until(next);
        }
    }
    if (recorder) recorder->Finish();
    if (cl.frameStats) std::fprintf(stderr, "%s\n", frameStats.Line().c_str());
    engine.Shutdown();
    return status;
}

}  // namespace splurge
