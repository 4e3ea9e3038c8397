#pragma once

#include <string>
#include <vector>

#include "balance/BotKind.h"
#include "engine/core/Result.h"

namespace splurge::balance {

// What `splurge-balance` was asked to play.
struct BalanceOptions {
    std::vector<BotKind> bots{std::begin(kAllBots), std::end(kAllBots)};
    std::vector<int> seeds{1, 2, 3, 4, 5};
    double minutes = 40;
    int fps = 60;
    int jobs = 1;  // runs played at once, each in a process of its own
    bool json = false;
    bool trace = false;
    bool help = false;
};

extern const char* const kBalanceUsage;

engine::Result<BalanceOptions> ParseBalanceOptions(const std::vector<std::string>& args);

}  // namespace splurge::balance
