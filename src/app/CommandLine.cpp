/*
 * Turns the argument list into a CommandLine, or into a failure whose message describes the first
 * argument found wrong. ParseCommandLine walks the list once from left to right, and an option
 * that wants a value takes it by moving the loop's own index forward. A repeated option simply
 * overwrites the earlier one. The data directory is settled after the loop, so the environment is
 * read only when the arguments were accepted and none of them named a directory.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <tuple>
#include <utility>

#include "app/Script.h"
#include "engine/core/Application.h"
#include "engine/text/Parse.h"

namespace splurge {

const char* const kUsage =
    "usage: splurge [--headless] [--data-dir DIR] [--clock UNIX_SECONDS] [--channel NAME]\n"
    "               [--script FILE|-] [--fps N] [--size WxH] [--online-config URL]\n"
    "               [--lang cn|en] [--frame-stats] [--record FILE] [--max-speed N]\n"
    "       splurge [--data-dir DIR] save export DIR | save import FILE | save wipe --yes\n"
    "       splurge --help | --version\n";

// The bounds in this text are written out by hand, so a change to a limit in ParseCommandLine or
// to the screen side constants has to be repeated here.
const char* const kOptionHelp =
    "\n"
    "Without --headless the game opens its window (1280x720, resizable); with it, it runs without one\n"
    "at a fixed frame time, so that a run repeats exactly.\n"
    "\n"
    "  --headless            no window: the game plays the script, or runs until stopped without one\n"
    "  --data-dir DIR        saves and preferences (default $XDG_DATA_HOME/splurge or\n"
    "                        ~/.local/share/splurge); made when missing\n"
    "  --clock UNIX_SECONDS  the simulated clock's start, 0 to 10^11 (default: now)\n"
    "  --channel NAME        the channel record assets/channels/NAME.json (default desktop)\n"
    "  --script FILE|-       play the script FILE, or standard input with -; in the window the\n"
    "                        player's input is ignored meanwhile\n"
    "  --fps N               frames a second of the fixed frame time, 1 to 1000 (default 60)\n"
    "  --size WxH            the screen in pixels, each side 16 to 16384 (default 1920x1080 headless,\n"
    "                        a 1280x720 window)\n"
    "  --online-config URL   start the online module with the document at this http or https address\n"
    "  --lang cn|en          play this run in Chinese or English, whatever the settings say\n"
    "  --frame-stats         print the frame times at the end (update and drawing)\n"
    "  --record FILE         write the session's input as a script that replays it\n"
    "  save export DIR       write all save data as one .scsavedata file into DIR\n"
    "  save import FILE      replace all save data by an export\n"
    "  save wipe --yes       delete all save data and preferences\n"
    "  --help, --version     this text; the build's version\n";

// A variable that is set but empty counts as unset. With XDG_DATA_HOME=/x the result is
// /x/splurge; without it, HOME=/home/u gives /home/u/.local/share/splurge. With neither, the
// directory is relative to the working directory. Nothing is created here.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/splurge";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/splurge";
    return ".splurge";
}

namespace {

// "WxH", each side a whole number of pixels within the bounds.
engine::Result<std::pair<int, int>> ParseSize(const std::string& text) {
    using R = engine::Result<std::pair<int, int>>;
    // Built before any check because all the failures below share it.
    const std::string wanted = "--size wants WIDTHxHEIGHT, each from " + std::to_string(kMinScreenSide) +
                               " to " + std::to_string(kMaxScreenSide) + " pixels, got " + Quoted(text);
    // The cut is at the first x, so "1x2x3" becomes "1" and "2x3", and the second part then fails
    // the digit test.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return R::Failure(wanted);
    // Signs, spaces and empty sides are refused here. Five digits are enough for the largest side,
    // and they hold the number to 99999, which fits an int; the unchecked dereference of
    // ParseInt's results below relies on that.
    auto digits = [](std::string_view s) {
        return !s.empty() && s.size() <= 5 &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view w = std::string_view(text).substr(0, x), h = std::string_view(text).substr(x + 1);
    if (!digits(w) || !digits(h)) return R::Failure(wanted);
    const int width = *engine::ParseInt(w), height = *engine::ParseInt(h);
    // Both bounds are inclusive: 16x16384 passes and 15x100 does not.
    for (int side : {width, height})
        if (side < kMinScreenSide || side > kMaxScreenSide) return R::Failure(wanted);
    return std::pair{width, height};
}

}  // namespace

engine::Result<CommandLine> ParseCommandLine(const std::vector<std::string>& args) {
    using R = engine::Result<CommandLine>;
    CommandLine cl;
    // Kept apart from cl.dataDir so that an option not given can be told from one that was.
    std::optional<std::string> dataDir;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so that the loop does not read it again as an option. The next
        // argument is taken whatever it looks like: "--channel --headless" makes "--headless" the
        // channel. At the end of the list i stays put and the result is empty.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        // This test must stay first: once "save" has been seen, everything after it belongs to the
        // command, even words that look like options. "save wipe --yes" gives {"save", "wipe",
        // "--yes"}, and global options have to come before "save".
        if (!cl.command.empty()) {
            cl.command.push_back(a);
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a wrong argument later in the list still makes the
            // whole parse fail.
            cl.help = true;
        } else if (a == "--version") {
            cl.version = true;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--frame-stats") {
            cl.frameStats = true;
        } else if (a == "--data-dir" || a == "--clock" || a == "--channel" || a == "--script" ||
                   a == "--fps" || a == "--size") {
            auto v = value();
            if (!v) return R::Failure(a + " needs a value");
            if (a == "--data-dir") {
                if (v->empty()) return R::Failure("--data-dir must not be empty");
                dataDir = *v;
            } else if (a == "--clock") {
                auto t = engine::ParseDouble(*v);
                // Written as !(t >= 0) rather than t < 0 so that NaN, for which every ordered
                // comparison is false, is refused too. Infinity fails the upper bound, while 1e11
                // itself is accepted.
                if (!t || !(*t >= 0) || *t > 1e11)
                    return R::Failure("--clock wants Unix seconds, got " + Quoted(*v));
                cl.clock = *t;
            } else if (a == "--channel") {
                cl.channel = *v;  // checked when the record is loaded
            } else if (a == "--script") {
                cl.script = *v;
            } else if (a == "--size") {
                auto size = ParseSize(*v);
                if (!size) return R::Failure(size.error());
                std::tie(cl.width, cl.height) = *size;
                // Lets a given 1920x1080 be told from the same numbers standing as defaults.
                cl.sizeGiven = true;
            } else {
                // This branch is --fps only because the other five names were handled above. An
                // option added to the outer condition needs its own branch, or its value is read
                // as a frame rate.
                auto n = engine::ParseInt(*v);
                if (!n || *n < 1 || *n > 1000) return R::Failure("--fps wants a whole number from 1 to 1000");
                cl.fps = *n;
            }
        } else if (a == "--lang") {
            auto v = value();
            if (!v || (*v != "cn" && *v != "en")) return R::Failure("--lang wants cn or en");
            cl.language = *v;
        } else if (a == "--record") {
            auto v = value();
            if (!v || v->empty()) return R::Failure("--record needs a file name");
            cl.record = *v;
        } else if (a == "--max-speed") {
            const std::optional<std::string> v = value();
            const engine::Result<double> n = engine::ParseDouble(v.value_or(""));
            // The negated range refuses NaN as well. The message spells out kMinSpeed and
            // kMaxSpeed as numbers, so they must change together.
            if (!n || !(*n >= kMinSpeed && *n <= kMaxSpeed))
                return R::Failure("--max-speed wants a number from 1 to 1000000 (times real time)");
            cl.maxSpeed = *n;
        } else if (a == "--online-config") {
            auto v = value();
            if (!v || !engine::Application::IsOpenableUrl(*v))
                return R::Failure("--online-config wants an http or https address");
            cl.onlineConfig = *v;
        } else if (a == "save") {
            // Makes the command non-empty, which sends all later arguments to the first branch.
            // The words that follow are not checked here, so an unknown save command still parses.
            cl.command.push_back(a);
        } else {
            return R::Failure("unknown argument " + Quoted(a));
        }
    }
    cl.dataDir = dataDir ? *dataDir : DefaultDataDir();
    return cl;
}

}  // namespace splurge
