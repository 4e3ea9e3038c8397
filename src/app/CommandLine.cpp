#include "app/CommandLine.h"

#include <cstdlib>

#include "engine/text/Parse.h"

namespace splurge {

const char* const kUsage =
    "usage: splurge [--headless] [--data-dir DIR] [--clock UNIX_SECONDS] [--channel NAME]\n"
    "               [--script FILE|-] [--fps N] [--frame-stats]\n"
    "       splurge [--data-dir DIR] save export DIR | save import FILE | save wipe --yes\n";

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/splurge";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/splurge";
    return ".splurge";
}

engine::Result<CommandLine> ParseCommandLine(const std::vector<std::string>& args) {
    using R = engine::Result<CommandLine>;
    CommandLine cl;
    std::optional<std::string> dataDir;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (!cl.command.empty()) {
            cl.command.push_back(a);
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--frame-stats") {
            cl.frameStats = true;
        } else if (a == "--data-dir" || a == "--clock" || a == "--channel" || a == "--script" ||
                   a == "--fps") {
            auto v = value();
            if (!v) return R::Failure(a + " needs a value");
            if (a == "--data-dir") {
                if (v->empty()) return R::Failure("--data-dir must not be empty");
                dataDir = *v;
            } else if (a == "--clock") {
                auto t = engine::ParseDouble(*v);
                if (!t || !(*t >= 0) || *t > 1e11)
                    return R::Failure("--clock wants Unix seconds, got '" + *v + "'");
                cl.clock = *t;
            } else if (a == "--channel") {
                cl.channel = *v;  // checked when the record is loaded
            } else if (a == "--script") {
                cl.script = *v;
            } else {
                auto n = engine::ParseInt(*v);
                if (!n || *n < 1 || *n > 1000) return R::Failure("--fps wants a whole number from 1 to 1000");
                cl.fps = *n;
            }
        } else if (a == "save") {
            cl.command.push_back(a);
        } else {
            return R::Failure("unknown argument '" + a + "'");
        }
    }
    cl.dataDir = dataDir ? *dataDir : DefaultDataDir();
    return cl;
}

}  // namespace splurge
