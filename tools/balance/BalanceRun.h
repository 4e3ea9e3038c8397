#pragma once

#include <optional>
#include <string>

#include "balance/BotKind.h"
#include "engine/core/Result.h"

namespace splurge::balance {

// One game to play: the bot, the seed and how long it may last.
struct RunPlan {
    BotKind bot = BotKind::strong;
    int seed = 1;
    double minutes = 40;  // of survival time; the run stops there if the bot is still alive
    std::string assetsDir;
    int fps = 60;
    bool trace = false;  // a line on standard error at each minute survived
};

struct RunResult {
    BotKind bot = BotKind::strong;
    int seed = 1;
    double survived = 0;  // seconds, the game's score
    bool lost = false;    // an enemy crossed the death line
    int level = 1;
    int kills = 0;
    std::optional<double> firstLevelUp;  // survival time at the first level-up
    int maxAlive = 0;                    // the most enemies on the field at once
};

// The game's clock at the start of a run with `seed`, in Unix seconds: the game seeds its random
// streams from it, so a seed repeats its run exactly.
double ClockOfSeed(int seed);

// Plays one whole game headless, as a fresh installation on a data directory of its own that is
// removed afterwards: the bot enters the shooter from the mode selection, closes the teaching panel
// and plays until it loses or the time is up.
engine::Result<RunResult> PlayRun(const RunPlan& plan);

}  // namespace splurge::balance
