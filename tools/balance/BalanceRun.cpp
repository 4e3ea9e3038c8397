/*
 * Plays one game in a loop that reads the state the last frame left, queues touches and keys from
 * it, then runs one more frame. Until the shooter is seen playing, the loop itself taps through
 * the menus; after that it copies the figures into the result and hands over to the bot. Input
 * queued in one pass therefore shows its effect in the next pass at the earliest. The run ends on
 * a loss, a time limit, a request to quit or a failure to enter.
 */
#include "balance/BalanceRun.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/GameDump.h"
#include "app/RunningGame.h"
#include "app/ScenarioRunner.h"
#include "balance/Bot.h"
#include "balance/Fingers.h"
#include "balance/Sight.h"
#include "engine/runtime/Engine.h"
#include "engine/text/Format.h"
#include "game/context/ChannelConfig.h"
#include "game/context/GameContext.h"
#include "game/scene/MainScene.h"
#include "platform/headless/HeadlessPlatform.h"
#include "sdk/desktop/DesktopServices.h"

namespace splurge::balance {
namespace {

constexpr double kFirstDay = 1767225600;  // 2026-01-01 00:00 UTC
// Reaching the shooter takes the splash and two taps; a run that has not got there by then is stuck.
constexpr double kEnterSeconds = 30;
// The level-up panels stop the game's clock; the run may last this many times its game time.
constexpr double kRealPerGameTime = 3;

// A data directory of its own, removed at the end.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "splurge-balance-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place. On failure path_ stays empty,
        // which PlayRun checks and the destructor skips.
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the folder while the other object still uses it.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

double ClockOfSeed(int seed) {
    // Neighbouring seeds start one second apart: seed 7 gives 1767225607.
    return kFirstDay + seed;
}

engine::Result<RunResult> PlayRun(const RunPlan& plan) {
    using R = engine::Result<RunResult>;
    // Declared before the engine so that it is destroyed after it: the folder outlasts everything
    // that may write there.
    ScratchDir data;
    if (data.path().empty()) return R::Failure("cannot make a data directory in the temporary folder");
    auto channel = LoadChannelConfig(plan.assetsDir, "desktop");
    if (!channel) return R::Failure(channel.error());

    // The run's context outlives the engine, and so every object of the scene.
    GameContext context(*channel, "");
    platform::HeadlessPlatform headless({1920, 1080, 1.0 / plan.fps, false});
    engine::EngineConfig config;
    config.dataDir = data.path();
    config.assetsDir = plan.assetsDir;
    config.screenWidth = headless.width();
    config.screenHeight = headless.height();
    config.clock = engine::Engine::FollowingClock(ClockOfSeed(plan.seed));
    engine::Engine engine(std::move(config));
    headless.Attach(engine);
    sdk::DesktopServices services(engine, {true, nullptr, [&context] { return context.LanguageId(); }});
    RunningGame game;
    game.context = &context;
    game.gameManager = BuildMainScene(engine, context, plan.assetsDir);
    ScenarioRunner runner(engine, plan.fps);
    runner.SetDumpFiller([&game](engine::JsonObject& dump) { FillGameDump(dump, game); });

    Fingers hands(engine);
    Bot bot(plan.bot, runner.frameTime());
    RunResult result;
    result.bot = plan.bot;
    result.seed = plan.seed;
    const double limit = plan.minutes * 60;
    bool chose = false, entered = false, stuck = false;
    int traced = 0;  // minutes
    while (!engine.application().quitRequested()) {
        const Sight sight = ReadSight(runner.Dump());
        hands.NextFrame();
        // The mode selection, then the teaching panel of a first game: a tap each.
        if (auto at = hands.ControlCentre("ModeShoot"); at && !chose) {
            hands.Tap(0, *at);
            chose = true;
        }
        if (auto at = hands.ControlCentre("TeachClose")) hands.Tap(0, *at);
        // Stays true once set, so a later moment without play does not bring back the entry
        // time-out.
        entered = entered || sight.playing;
        if (!entered) {
            stuck = sight.realtime > kEnterSeconds;
            if (stuck) break;
        } else {
            // Copied before the checks that end the run, so the last state counts in the result.
            result.survived = sight.survived;
            result.level = sight.level;
            result.kills = sight.kills;
            result.maxAlive = std::max(result.maxAlive, sight.alive);
            if (sight.level > 1 && !result.firstLevelUp) result.firstLevelUp = sight.survived;
            // With traced at 0 the first line comes at 60 s survived, the next at 120 s.
            if (plan.trace && sight.survived >= 60 * (traced + 1)) {
                ++traced;
                std::fprintf(stderr, "%s seed %d at %d:00: level %d, %d kills, %d on the field\n",
                             BotName(plan.bot), plan.seed, traced, sight.level, sight.kills, sight.alive);
            }
            // Tested before the time limit, so a loss seen in the same frame as the limit counts
            // as lost.
            if (sight.gameOver) {
                result.lost = true;
                break;
            }
            // For 40 minutes the limit is 2400 s survived, or 30 + 2400 * 3 = 7230 s of real time.
            if (sight.survived >= limit || sight.realtime > kEnterSeconds + limit * kRealPerGameTime) break;
            bot.Act(sight, hands);
        }
        runner.RunFrames(1);
    }
    engine.Shutdown();
    headless.Detach();
    if (stuck)
        return R::Failure("the shooter did not start within " + engine::ToString(kEnterSeconds) + " s");
    return result;
}

}  // namespace splurge::balance
