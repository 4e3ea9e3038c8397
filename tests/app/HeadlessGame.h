#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace splurge {

struct HeadlessOutcome {
    int status;
    std::string err;  // what the run wrote on standard error
};

// Runs the game in this process as `splurge --headless --data-dir DATA --clock 1767225600 --script
// SCRIPT [MORE...]` does in a new one, with `input` as its standard input.
HeadlessOutcome RunHeadlessGame(const std::filesystem::path& dataDir, const std::filesystem::path& script,
                                const std::string& input = "", const std::vector<std::string>& more = {});

}  // namespace splurge
