/*
 * Turns run results into text and back. The JSON form holds one run, and reading it checks every
 * member's type before a result is built, so a half-filled run is never returned. The table form
 * is for people: it prints the runs in the order given, then groups them by bot to sum up losses
 * and times. Both forms are built from the same RunResult and keep no state.
 */
#include "balance/Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/json/JsonWriter.h"

namespace splurge::balance {
namespace {

// 1500.254 is scaled to 150025.4, rounded to 150025 and scaled back to 1500.25.
double Hundredths(double v) {
    return std::round(v * 100) / 100;
}

// The fraction is dropped, not rounded, and minutes do not roll over into hours: 125.9 gives
// "2:05" and 3700 gives "61:40".
std::string Clock(double seconds) {
    const int s = static_cast<int>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
    return text;
}

// The values pass through C varargs, so they must match the format and strings must come as char
// pointers. Text beyond 159 characters is cut.
std::string Line(const char* format, auto... values) {
    char text[160];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

}  // namespace

std::string RunJson(const RunResult& run) {
    engine::JsonObject o;
    o.Set("bot", engine::JsonValue(std::string(BotName(run.bot))));
    o.Set("seed", engine::JsonValue(static_cast<int32_t>(run.seed)));
    o.Set("survived_s", engine::JsonValue(Hundredths(run.survived)));
    o.Set("lost", engine::JsonValue(run.lost));
    o.Set("level", engine::JsonValue(static_cast<int32_t>(run.level)));
    o.Set("kills", engine::JsonValue(static_cast<int32_t>(run.kills)));
    o.Set("first_levelup_s",
          run.firstLevelUp ? engine::JsonValue(Hundredths(*run.firstLevelUp)) : engine::JsonValue());
    o.Set("max_alive", engine::JsonValue(static_cast<int32_t>(run.maxAlive)));
    return engine::ToJson(engine::JsonValue(std::move(o)));
}

std::optional<RunResult> RunFromJson(std::string_view text) {
    auto json = engine::ParseJson(text);
    const engine::JsonObject* o = json ? json->objectPtr() : nullptr;
    if (!o) return std::nullopt;
    // Gives null both for a missing member and for one of the wrong type, so callers need a single
    // test.
    auto member = [o](const char* name, bool (engine::JsonValue::*is)() const) -> const engine::JsonValue* {
        const engine::JsonValue* v = o->Find(name);
        return v && (v->*is)() ? v : nullptr;
    };
    const engine::JsonValue* bot = member("bot", &engine::JsonValue::isString);
    std::optional<BotKind> kind = bot ? BotFromName(bot->asString()) : std::nullopt;
    const char* const numbers[] = {"seed", "survived_s", "level", "kills", "max_alive"};
    const engine::JsonValue* lost = member("lost", &engine::JsonValue::isBool);
    if (!kind || !lost) return std::nullopt;
    // Once this loop has passed, each of these names is known to hold a number, which is why the
    // Find results below are dereferenced unchecked.
    for (const char* n : numbers)
        if (!member(n, &engine::JsonValue::isNumber)) return std::nullopt;
    RunResult r;
    r.bot = *kind;
    r.seed = static_cast<int>(o->Find("seed")->asDouble());
    r.survived = o->Find("survived_s")->asDouble();
    r.lost = lost->asBool();
    r.level = static_cast<int>(o->Find("level")->asDouble());
    r.kills = static_cast<int>(o->Find("kills")->asDouble());
    // The one member that may be null or absent; the field then stays empty.
    if (const engine::JsonValue* first = member("first_levelup_s", &engine::JsonValue::isNumber))
        r.firstLevelUp = first->asDouble();
    r.maxAlive = static_cast<int>(o->Find("max_alive")->asDouble());
    return r;
}

std::string RunTable(const std::vector<RunResult>& runs) {
    std::string out = "bot      seed  survived  lost  level  kills  first level-up  max alive\n";
    for (const RunResult& r : runs)
        out += Line("%-8s %4d  %8s  %-4s  %5d  %5d  %14s  %9d\n", BotName(r.bot), r.seed,
                    Clock(r.survived).c_str(), r.lost ? "yes" : "no", r.level, r.kills,
                    r.firstLevelUp ? Line("%.1f s", *r.firstLevelUp).c_str() : "-", r.maxAlive);
    for (BotKind kind : kAllBots) {
        std::vector<double> times;
        int lost = 0;
        for (const RunResult& r : runs)
            if (r.bot == kind) {
                times.push_back(r.survived);
                lost += r.lost ? 1 : 0;
            }
        // Bots without runs get no line, and front() and back() are never called on an empty
        // vector.
        if (times.empty()) continue;
        std::sort(times.begin(), times.end());
        // The median is the element at size / 2 of the sorted times: the third of four, so the
        // upper of the two middle ones, with no averaging.
        out += Line("%-8s lost %d of %zu, survived %s to %s, median %s\n", BotName(kind), lost, times.size(),
                    Clock(times.front()).c_str(), Clock(times.back()).c_str(),
                    Clock(times[times.size() / 2]).c_str());
    }
    return out;
}

}  // namespace splurge::balance
