#include "app/HeadlessRun.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/GameDump.h"
#include "app/InputVerbs.h"
#include "app/ScenarioRunner.h"
#include "app/Script.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/runtime/Engine.h"
#include "game/scene/MainScene.h"
#include "platform/headless/HeadlessPlatform.h"

namespace splurge {
namespace {

volatile std::sig_atomic_t g_stop = 0;

bool ReadAll(std::istream& in, std::string& out) {
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return !in.bad();
}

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

int RunHeadless(const CommandLine& cl) {
    std::string fileName = "-";
    std::string text;
    bool haveScript = false;
    if (cl.script) {
        fileName = *cl.script;
        haveScript = true;
        bool ok;
        if (fileName == "-") {
            ok = ReadAll(std::cin, text);
        } else {
            auto read = engine::ReadWholeFile(fileName);
            ok = read.ok();
            if (ok) text = std::move(*read);
        }
        if (!ok) {
            std::fprintf(stderr, "%s: cannot read the script\n", fileName.c_str());
            return 2;
        }
    } else if (!isatty(STDIN_FILENO)) {
        haveScript = true;
        if (!ReadAll(std::cin, text)) return 2;
    }
    auto lines = TokenizeScript(text);
    if (!lines) {
        std::fprintf(stderr, "%s:%s\n", fileName.c_str(), lines.error().c_str());
        return 2;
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
    engine::Engine engine(platform::HeadlessConfig({cl.dataDir, assetsDir, cl.clock}));
    platform::InstallHeadless(engine);
    BuildMainScene(engine, *channel, assetsDir);

    ScenarioRunner runner(engine, cl.fps);
    runner.SetDumpFiller(FillGameDump);
    AddInputVerbs(runner);
    int status = 0;
    if (haveScript) {
        status = runner.Run(*lines, fileName);
    } else {
        // No script: run until the game quits or the process is asked to stop.
        std::signal(SIGINT, [](int) { g_stop = 1; });
        std::signal(SIGTERM, [](int) { g_stop = 1; });
        const auto frame = std::chrono::duration<double>(runner.frameTime());
        auto next = std::chrono::steady_clock::now();
        while (!g_stop && !engine.application().quitRequested()) {
            runner.RunFrames(1);
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
            std::this_thread::sleep_until(next);
        }
    }
    engine.Shutdown();
    return status;
}

}  // namespace splurge
