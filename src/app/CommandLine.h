#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace splurge {

// What the command line asks for.
struct CommandLine {
    bool help = false;     // --help: print the usage and stop
    bool version = false;  // --version: print the version and stop
    bool headless = false;
    std::string dataDir;  // resolved: --data-dir, else $XDG_DATA_HOME/splurge, else ~/.local/share/splurge
    std::optional<double> clock;  // Unix seconds at start (simulated clock)
    std::string channel = "desktop";
    std::optional<std::string> script;  // file path, or "-" for standard input
    int fps = 60;
    bool frameStats = false;                  // --frame-stats: the frame times are printed at exit
    int width = 1920, height = 1080;          // --size WxH: the headless screen in pixels
    bool sizeGiven = false;                   // --size was given (the window opens at 1280 × 720 without)
    std::optional<std::string> onlineConfig;  // address of the online configuration document
    std::string language;                     // --lang: the language of this run; "" for the settings'
    std::optional<std::string> record;        // --record FILE: the window's input as a script
    std::optional<double> maxSpeed;           // --max-speed N: headless frames at most N × real time
    std::vector<std::string> command;         // a maintenance command such as {"save", "export", DIR}
};

engine::Result<CommandLine> ParseCommandLine(const std::vector<std::string>& args);
std::string DefaultDataDir();
extern const char* const kUsage;
// What --help prints after the usage: each option and what it does.
extern const char* const kOptionHelp;

// Bounds of --max-speed, in multiples of real time.
inline constexpr double kMinSpeed = 1;
inline constexpr double kMaxSpeed = 1e6;

// Bounds of --size, each side in pixels.
inline constexpr int kMinScreenSide = 16;
inline constexpr int kMaxScreenSide = 16384;

}  // namespace splurge
