#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/BalanceRun.h"

namespace splurge::balance {

// {"bot":"strong","seed":1,"survived_s":1500.25,"lost":true,"level":60,"kills":4000,
//  "first_levelup_s":9.5,"max_alive":80}; first_levelup_s is null without a level-up.
std::string RunJson(const RunResult& run);
// The run back from its JSON text; nothing when the text is not one.
std::optional<RunResult> RunFromJson(std::string_view text);

// The runs as a table, one row a run, then one line a bot: lost runs and the least, median and
// most time survived.
std::string RunTable(const std::vector<RunResult>& runs);

}  // namespace splurge::balance
