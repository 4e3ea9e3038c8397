/*
 * Turns the command line into a BalanceOptions, starting from the defaults in its header and
 * letting each argument overwrite them from left to right. Flags are settled first, then an option
 * that takes a value consumes the argument after it, so that value is never read as an option
 * itself. The first unknown option, absent value or value out of range ends the parse with a
 * Failure whose text names it.
 */
#include "balance/BalanceOptions.h"

#include <cmath>

#include "engine/text/Parse.h"

namespace splurge::balance {
namespace {

constexpr int kMaxSeeds = 1000;
constexpr double kMaxMinutes = 24 * 60;

}  // namespace

const char* const kBalanceUsage =
    "usage: splurge-balance [--bot NAME[,NAME...]] [--seeds N | --seed S] [--minutes M] [--fps N]\n"
    "                       [--jobs N] [--json] [--trace]\n"
    "Plays whole shooting games headless through the player's controls and reports how each ended.\n"
    "  --bot      idle, strong, phone, toprow, sweeper or all (the default)\n"
    "  --seeds N  seeds 1 to N (default 5); --seed S plays seed S alone, as the runs of N did\n"
    "  --minutes  of survival time after which a run stops alive (default 40)\n"
    "  --fps      frames a second of the fixed clock (default 60)\n"
    "  --jobs     runs played at once, each in a process of its own (default 1)\n"
    "  --json     one JSON object a run instead of the table\n"
    "  --trace    a line on standard error at each minute a run survives: level, kills, enemies\n"
    "The assets are $SPLURGE_ASSETS_DIR when set, else the installed or the source tree's.\n";

engine::Result<BalanceOptions> ParseBalanceOptions(const std::vector<std::string>& args) {
    using R = engine::Result<BalanceOptions>;
    BalanceOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help") {
            // Parsing goes on after --help, so a bad option behind it still fails.
            o.help = true;
            continue;
        }
        if (a == "--json" || a == "--trace") {
            (a == "--json" ? o.json : o.trace) = true;
            continue;
        }
        if (a != "--bot" && a != "--seeds" && a != "--seed" && a != "--minutes" && a != "--fps" &&
            a != "--jobs")
            return R::Failure("unknown option " + a);
        if (i + 1 >= args.size()) return R::Failure(a + " wants a value");
        const std::string& v = args[++i];
        if (a == "--bot") {
            o.bots.clear();
            if (v == "all") {
                o.bots.assign(std::begin(kAllBots), std::end(kAllBots));
                continue;
            }
            // Splits at the commas. The loop runs while from <= size so that an empty last piece
            // is looked up too and refused: "idle,phone" has size 10, gives pieces at 0 and 5,
            // then from becomes 11 and it ends. A name given twice stays in the list twice.
            for (std::size_t from = 0; from <= v.size();) {
                std::size_t comma = v.find(',', from);
                if (comma == std::string::npos) comma = v.size();
                auto bot = BotFromName(v.substr(from, comma - from));
                if (!bot) return R::Failure("unknown bot " + v.substr(from, comma - from));
                o.bots.push_back(*bot);
                from = comma + 1;
            }
        } else if (a == "--seeds" || a == "--seed") {
            auto n = engine::ParseInt(v);
            if (!n || *n < (a == "--seed" ? 0 : 1) || *n > kMaxSeeds)
                return R::Failure(a + " wants a whole number from " + (a == "--seed" ? "0" : "1") + " to " +
                                  std::to_string(kMaxSeeds) + ", got " + v);
            // The two seed options share one list and the later one replaces it: --seeds 3 gives
            // 1, 2, 3, and --seed 7 after it leaves 7 alone.
            o.seeds.clear();
            if (a == "--seed") o.seeds.push_back(*n);
            for (int s = 1; a == "--seeds" && s <= *n; ++s) o.seeds.push_back(s);
        } else if (a == "--minutes") {
            auto m = engine::ParseDouble(v);
            // A NaN would pass both comparisons, so isfinite has to refuse it.
            if (!m || !std::isfinite(*m) || *m <= 0 || *m > kMaxMinutes)
                return R::Failure("--minutes wants a number above 0 and up to a day, got " + v);
            o.minutes = *m;
        } else {
            auto n = engine::ParseInt(v);
            if (!n || *n < 1 || *n > 1000)
                return R::Failure(a + " wants a whole number from 1 to 1000, got " + v);
            (a == "--fps" ? o.fps : o.jobs) = *n;
        }
    }
    return o;
}

}  // namespace splurge::balance
