#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace splurge {

// What the command line asks for.
struct CommandLine {
    bool headless = false;
    std::string dataDir;  // resolved: --data-dir, else $XDG_DATA_HOME/splurge, else ~/.local/share/splurge
    std::optional<double> clock;  // Unix seconds at start (simulated clock)
    std::string channel = "desktop";
    std::optional<std::string> script;  // file path, or "-" for standard input
    int fps = 60;
    bool frameStats = false;           // --frame-stats: the window prints its frame times at exit
    std::vector<std::string> command;  // a maintenance command such as {"save", "export", DIR}
};

engine::Result<CommandLine> ParseCommandLine(const std::vector<std::string>& args);
std::string DefaultDataDir();
extern const char* const kUsage;

}  // namespace splurge
