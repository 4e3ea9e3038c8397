/*
 * Adds script verbs that drive ads and the application's life cycle and that test the analytics
 * file and the log, and puts the state of the ads into the dump. AddTo registers the verbs, while
 * Attach supplies the objects they act on and starts the counting of log messages, so it must come
 * before the lines are played. Ad results, the position in the analytics file and the log counts
 * last from line to line. The verbs and the log listener point back to this object, and two verbs
 * also to the runner, so both must outlive their use.
 */
#include "app/ServiceVerbs.h"

#include <algorithm>
#include <fstream>

#include "app/ScenarioRunner.h"
#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/runtime/Engine.h"
#include "engine/text/Parse.h"
#include "game/context/GameContext.h"
#include "game/save/SaveManager.h"
#include "game/services/ADManagerBase.h"
#include "sdk/ads/standin/AdSdkStandIn.h"
#include "sdk/desktop/DesktopServices.h"

namespace splurge {
namespace {

using engine::Status;
using Args = std::vector<std::string>;

// A file that cannot be opened gives no lines instead of an error, so `analytics` without
// arguments passes while nothing has been written.
std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

// Turns {"fn":"Buy","args":["gun",3]} into Buy(gun,3): strings lose their quotes and other values
// keep their JSON form. A line of another shape yields a text saying so, which then shows up in
// the failure message of the analytics verb.
std::string AnalyticsLineForm(const std::string& line) {
    auto json = engine::ParseJson(line);
    const engine::JsonObject* o = json ? json->objectPtr() : nullptr;
    const engine::JsonValue* fn = o ? o->Find("fn") : nullptr;
    const engine::JsonValue* args = o ? o->Find("args") : nullptr;
    if (!fn || !fn->isString() || !args || !args->isArray()) return "not an analytics line: " + line;
    std::string form = fn->asString() + "(";
    for (std::size_t i = 0; i < args->asArray().size(); ++i) {
        const engine::JsonValue& a = args->asArray()[i];
        form += (i ? "," : "") + (a.isString() ? a.asString() : engine::ToJson(a));
    }
    return form + ")";
}

void ServiceVerbs::Attach(engine::Engine& engine, sdk::DesktopServices& services, GameContext& context) {
    engine_ = &engine;
    services_ = &services;
    context_ = &context;
    // A second Attach changes the objects but must not add a second listener, which would count
    // every message twice.
    if (!logToken_)
        logToken_ = engine::Log::messageReceived().Add(
            [this](const std::string& text, const std::string&, engine::LogType) {
                // A message adds one to each text it contains, however often the text occurs in
                // it.
                for (auto& [asked, count] : logCounts_)
                    if (text.find(asked) != std::string::npos) ++count;
            });
}

ServiceVerbs::~ServiceVerbs() {
    // The listener captures `this`, so it must be gone before the counts it writes to are
    // destroyed.
    engine::Log::messageReceived().Remove(logToken_);
}

void ServiceVerbs::FillDump(engine::JsonObject& dump) const {
    // Before Attach there is nothing to ask, and the dump gets no ads member.
    if (!services_) return;
    engine::JsonObject ads;
    ads.Set("mode", engine::JsonValue(sdk::AdSdkStandIn::VideoModeName(services_->ads().videoMode())));
    // Loaded anew for each dump, so it shows what is saved at that moment; null means that nothing
    // could be loaded.
    auto saved = context_->save.LoadObject<AdSaveData>("AD", "Data");
    ads.Set("videoAdPlayCount", saved ? engine::JsonValue(saved->VideoAdPlayCount) : engine::JsonValue());
    engine::JsonArray results;
    for (bool r : results_) results.emplace_back(r);
    ads.Set("results", engine::JsonValue(std::move(results)));
    dump.Set("ads", engine::JsonValue(std::move(ads)));
}

void ServiceVerbs::AddTo(ScenarioRunner& runner) {
    runner.AddVerb("ad", {1, 1, "ad reward|fail|notready|noclose|play",
                          [](const Args& a) {
                              // "play" is an action and not a mode, so it has to be accepted apart
                              // from the names that ParseVideoMode knows.
                              if (a[0] == "play" || sdk::AdSdkStandIn::ParseVideoMode(a[0])) return Status();
                              return Status::Failure(
                                  "ad wants reward, fail, notready, noclose or play, got " + Quoted(a[0]));
                          },
                          [this, &runner](const Args& a) {
                              // A mode name changes how later ads behave and plays none itself, so
                              // it comes before the `ad play` it is meant for.
                              if (auto mode = sdk::AdSdkStandIn::ParseVideoMode(a[0])) {
                                  services_->ads().SetVideoMode(*mode);
                                  return Status();
                              }
                              ADManagerBase* ads = context_ ? context_->adManager.get() : nullptr;
                              if (!ads) return Status::Failure("the game has no ad manager");
                              VideoAdCallBack callBack;
                              // The result is recorded whenever the callback comes, be it during
                              // this line or a later one, and appears in the order of arrival
                              // under ads.results in the dump.
                              callBack.Add([this](bool success) { results_.push_back(success); });
                              ads->PlayVideoAd(std::move(callBack), "");
                              runner.RunFrames(1);
                              return Status();
                          }});
    runner.AddVerb("app", {1, 1, "app pause|resume|quit",
                           [](const Args& a) {
                               if (a[0] == "pause" || a[0] == "resume" || a[0] == "quit") return Status();
                               return Status::Failure("app wants pause, resume or quit, got " + Quoted(a[0]));
                           },
                           [this, &runner](const Args& a) {
                               if (a[0] == "quit") {
                                   // No frame is run after this, unlike for pause and resume: the
                                   // quit request makes the runner stop at its next step.
                                   engine_->Shutdown();
                                   engine_->application().Quit();
                                   return Status();
                               }
                               engine_->NotifyApplicationPause(a[0] == "pause");
                               runner.RunFrames(1);
                               return Status();
                           }});
    runner.AddVerb("analytics",
                   {0,
                    64,
                    "analytics [LINE...]",
                    {},
                    [this](const Args& a) {
                        const auto lines = ReadLines(engine_->application().dataDir() + "/analytics.jsonl");
                        // analyticsChecked_ counts the lines that earlier checks have matched.
                        // With 2 of them and 5 in the file, `analytics A B` compares the third and
                        // fourth and leaves the fifth for the next check. The minimum keeps the
                        // index valid if the file has become shorter.
                        std::size_t at = std::min(analyticsChecked_, lines.size());
                        for (const std::string& expected : a) {
                            if (at >= lines.size())
                                return Status::Failure("analytics.jsonl has no line for " + expected);
                            const std::string form = AnalyticsLineForm(lines[at]);
                            // An expectation without a parenthesis is compared with the name
                            // alone, so Buy matches Buy(gun,3), while Buy(gun,4) does not.
                            const bool nameOnly = expected.find('(') == std::string::npos;
                            const std::string actual = nameOnly ? form.substr(0, form.find('(')) : form;
                            if (actual != expected)
                                return Status::Failure("analytics.jsonl line " + std::to_string(at + 1) +
                                                       " is " + form + ", expected " + expected);
                            ++at;
                        }
                        // Without arguments the verb demands that no line was added since the last
                        // check.
                        if (a.empty() && at < lines.size())
                            return Status::Failure("analytics.jsonl gained " + AnalyticsLineForm(lines[at]) +
                                                   (lines.size() - at > 1 ? " and more" : ""));
                        // Reached only when every expected line matched, so a failed check leaves
                        // the position where it was.
                        analyticsChecked_ = at;
                        return Status();
                    },
                    true});
    runner.AddVerb(
        "log",
        {2, 3, "log has|lacks TEXT | log count N TEXT",
         [this](const Args& a) {
             const bool good =
                 (a.size() == 2 && (a[0] == "has" || a[0] == "lacks")) ||
                 (a.size() == 3 && a[0] == "count" && engine::ParseInt(a[1]) && *engine::ParseInt(a[1]) >= 0);
             if (!good) return Status::Failure("usage: log has|lacks TEXT | log count N TEXT");
             // Done in the check because all lines are checked before the first is played: a `log
             // has` at the end of a script then also counts messages from its beginning. A text
             // asked for twice keeps its one counter.
             logCounts_.try_emplace(a.back(), 0);
             return Status();
         },
         [this](const Args& a) {
             const std::string& text = a.back();
             const auto asked = logCounts_.find(text);
             const std::size_t n = asked == logCounts_.end() ? 0 : asked->second;
             // Matters for `count` alone; has and lacks test n against zero.
             const auto want = static_cast<std::size_t>(a[0] == "count" ? *engine::ParseInt(a[1]) : 0);
             const bool ok = a[0] == "has" ? n > 0 : a[0] == "lacks" ? n == 0 : n == want;
             if (ok) return Status();
             return Status::Failure("the log has " + std::to_string(n) + " lines with " + Quoted(text));
         },
         true});
}

}  // namespace splurge
