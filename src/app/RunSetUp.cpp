/*
 * Collects what a run needs into one RunSetUp, checking the channel and saving method before the
 * disk is touched, then making the data directory, locking it and opening the recording last. The
 * other functions find the assets and register the script verbs.
 */
#include "app/RunSetUp.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/GameDump.h"
#include "app/InputVerbs.h"
#include "app/SavingMethodSetting.h"
#include "app/Script.h"
#include "app/SettingVerbs.h"
#include "engine/core/Clock.h"
#include "engine/core/Excerpt.h"
#include "engine/core/PrivateDirectories.h"

namespace splurge {

std::string FindAssetsDir() {
    namespace fs = std::filesystem;
    // A variable set to an empty string counts as unset.
    if (const char* env = std::getenv("SPLURGE_ASSETS_DIR"); env && *env) return env;
    std::error_code ec;
    // On Linux this link names the running binary, so /usr/bin/splurge leads to
    // /usr/share/splurge/assets; a failed read falls through to the source tree instead of
    // throwing.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path installed = exe.parent_path().parent_path() / "share" / "splurge" / "assets";
        if (fs::is_directory(installed, ec)) return installed.string();
    }
    return SPLURGE_SOURCE_ASSETS_DIR;
}

std::optional<RunSetUp> PrepareRun(const CommandLine& cl, int& status) {
    // Preset for the bad-input returns; only the lock failure changes it. It is still 2 on
    // success, so callers may read it only when nothing is returned.
    status = 2;
    RunSetUp setUp;
    setUp.assetsDir = FindAssetsDir();
    auto channel = LoadChannelConfig(setUp.assetsDir, cl.channel);
    if (!channel) {
        std::fprintf(stderr, "splurge: %s\n", engine::Escaped(channel.error()).c_str());
        return std::nullopt;
    }
    setUp.channel = std::move(*channel);
    if (cl.onlineConfig) setUp.channel.onlineConfigURL = *cl.onlineConfig;
    auto savingMethod = SavingMethodFromEnvironment();
    if (!savingMethod) {
        std::fprintf(stderr, "splurge: %s\n", savingMethod.error().c_str());
        return std::nullopt;
    }
    setUp.savingMethod = *savingMethod;

    if (!engine::MakePrivateDirectories(cl.dataDir)) {
        std::fprintf(stderr, "splurge: the data directory %s is not a directory and cannot be made one\n",
                     Quoted(cl.dataDir).c_str());
        return std::nullopt;
    }
    auto lock = DataDirectoryLock::Take(cl.dataDir, DataDirectoryLock::Use::Writes);
    if (!lock) {
        std::fprintf(stderr, "splurge: %s\n", lock.error().c_str());
        status = 1;
        return std::nullopt;
    }
    setUp.lock = std::move(*lock);

    setUp.clock = cl.clock;
    // GameRun::Start dereferences the clock whenever there is a recorder, so one must be set here;
    // the current time is cut to whole seconds, 1000.9 becoming 1000.
    if (cl.record) {
        auto opened = InputRecorder::Open(*cl.record);
        if (!opened) {
            std::fprintf(stderr, "splurge: %s\n", opened.error().c_str());
            return std::nullopt;
        }
        setUp.recorder = std::move(*opened);
        // A playback needs the same clock: without one given, the run starts from now.
        if (!setUp.clock) setUp.clock = std::floor(engine::SystemClock().UnixNow());
    }
    return setUp;
}

void AddGameVerbs(ScenarioRunner& runner, ServiceVerbs& serviceVerbs, const RunningGame& game) {
    // Captured by reference because GameRun::Start fills the game later: a copy would keep its
    // null context. Both objects must outlive any dump.
    runner.SetDumpFiller([&serviceVerbs, &game](engine::JsonObject& dump) {
        FillGameDump(dump, game);
        serviceVerbs.FillDump(dump);
    });
    AddInputVerbs(runner);
    AddSettingVerbs(runner, game);
    serviceVerbs.AddTo(runner);
}

}  // namespace splurge
