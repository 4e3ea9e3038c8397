#pragma once

#include <functional>
#include <vector>

#include "balance/BalanceRun.h"
#include "engine/core/Result.h"

namespace splurge::balance {

// Plays every plan, up to `jobs` at once, each in a child process of its own (the game keeps
// process-wide state, so one process plays one game at a time); with one job, in this process.
// `done` sees each result in the order of the plans. The first run that fails stops the rest.
engine::Status PlayRuns(const std::vector<RunPlan>& plans, int jobs,
                        const std::function<void(const RunResult&)>& done);

}  // namespace splurge::balance
