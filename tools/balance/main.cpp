/*
 * Turns the command line into a list of plans, has them played and prints the results on stdout as
 * JSON lines or as one table. Errors and the game's warnings go to stderr, so the report stays
 * clear of them. It exits with 2 for bad options, 1 when a run fails and 0 otherwise.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/RunSetUp.h"
#include "balance/BalanceOptions.h"
#include "balance/BalanceRun.h"
#include "balance/Jobs.h"
#include "balance/Report.h"
#include "engine/core/Log.h"

// splurge-balance: plays the shooter with bots and reports how long each one lasted.
int main(int argc, char** argv) {
    using namespace splurge::balance;
    auto options = ParseBalanceOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::fprintf(stderr, "splurge-balance: %s\n%s", options.error().c_str(), kBalanceUsage);
        return 2;
    }
    if (options->help) {
        std::fputs(kBalanceUsage, stdout);
        return 0;
    }
    // The game's information lines would bury the report; its warnings and errors still show.
    engine::Log::SetSink([](engine::LogType type, const std::string& text) {
        if (type != engine::LogType::Log)
            std::fprintf(stderr, "%s %s\n", engine::LogTypeName(type), text.c_str());
    });
    const std::string assets = splurge::FindAssetsDir();
    std::vector<RunPlan> plans;
    // Plans go bot by bot, each through all seeds, and this order is also the order of the report.
    for (BotKind bot : options->bots)
        for (int seed : options->seeds)
            plans.push_back({bot, seed, options->minutes, assets, options->fps, options->trace});
    std::vector<RunResult> runs;
    const engine::Status played = PlayRuns(plans, options->jobs, [&](const RunResult& run) {
        // Each JSON line is flushed as its result arrives, so lines already printed remain if a
        // later run fails; the table needs all runs first.
        if (options->json) {
            std::printf("%s\n", RunJson(run).c_str());
            std::fflush(stdout);
        }
        runs.push_back(run);
    });
    if (!played) {
        std::fprintf(stderr, "splurge-balance: %s\n", played.error().c_str());
        return 1;
    }
    if (!options->json) std::fputs(RunTable(runs).c_str(), stdout);
    return 0;
}
