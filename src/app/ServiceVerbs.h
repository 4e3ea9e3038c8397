#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/json/JsonValue.h"

namespace engine {
class Engine;
}
namespace sdk {
class DesktopServices;
}

namespace splurge {

class GameContext;
class ScenarioRunner;

// The runner's verbs for the outside services and the application's life cycle:
//   ad reward|fail|notready|noclose   what the ad stand-in's next rewarded videos do
//   ad play                           a rewarded video requested as the game requests one; its
//                                     outcome is appended to the dump's ads.results
//   app pause|resume|quit             the engine's application notifications (quit ends the run)
//   analytics [LINE...]               the lines analytics.jsonl gained since the last check, in
//                                     order: NAME matches a line's function, NAME(A,B) also its
//                                     arguments (strings bare); no LINE means no new lines
//   log has|lacks TEXT, log count N TEXT   lines of the engine log so far that contain TEXT
// and the dump's member `ads` {mode, videoAdPlayCount (as saved), results}. The verbs check scripts
// before the game starts; they run once Attach has given them the game's engine, stand-ins and
// context, which comes before the game's scene is built, so that the log is recorded from the start.
class ServiceVerbs {
public:
    ServiceVerbs() = default;
    ~ServiceVerbs();
    ServiceVerbs(const ServiceVerbs&) = delete;
    ServiceVerbs& operator=(const ServiceVerbs&) = delete;

    void AddTo(ScenarioRunner& runner);
    void Attach(engine::Engine& engine, sdk::DesktopServices& services, GameContext& context);
    void FillDump(engine::JsonObject& dump) const;

private:
    engine::Engine* engine_ = nullptr;
    sdk::DesktopServices* services_ = nullptr;
    GameContext* context_ = nullptr;
    // For each TEXT of the script's log lines (learnt when the script is checked, before the game
    // starts), the lines of the log so far that contain it. The lines themselves are not kept: a long
    // run logs millions.
    std::map<std::string, std::size_t, std::less<>> logCounts_;
    engine::EventToken logToken_ = 0;
    std::size_t analyticsChecked_ = 0;
    std::vector<bool> results_;
};

// A line of analytics.jsonl in the form the `analytics` verb compares: "NAME(A,B)".
std::string AnalyticsLineForm(const std::string& line);

}  // namespace splurge
