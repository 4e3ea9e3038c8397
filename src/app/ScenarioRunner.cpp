/*
 * Checks the lines of a script against a table of verbs, then plays them on an engine and reports
 * an exit status. Run is a loop over Step, which calls a verb's run function and then spends the
 * frames or the wait that the verb left in the Playback; verbs such as key and touch run their
 * frames themselves through RunFrames. Both paths advance the engine through Frame. Dump gathers
 * the engine's state and lets the filler add to it, and the dump, expect and nochinese verbs read
 * the result. Checking needs no engine, but one must be attached before Step, Dump or a frame.
 */
#include "app/ScenarioRunner.h"

#include <cassert>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "app/DumpExpectation.h"
#include "app/Targets.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Excerpt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/json/JsonWriter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace splurge {
namespace {

using engine::Status;

// A number from 0 to `max`; whole ones for counts.
Status WantNumber(const std::string& s, const char* what, bool whole, double max) {
    // Both failure paths below share this message, and it is built only when one of them is taken.
    auto range = [&] {
        return std::string(what) + " must be a " + (whole ? "whole " : "") + "number from 0 to " +
               engine::ToString(max) + ", got " + Quoted(s);
    };
    if (whole) {
        auto n = engine::ParseInt(s);
        if (!n || *n < 0 || *n > max) return Status::Failure(range());
    } else {
        // NaN is neither below 0 nor above max, so it would pass both comparisons; the test for a
        // finite number is what refuses it.
        auto d = engine::ParseDouble(s);
        if (!d || !std::isfinite(*d) || *d < 0 || *d > max) return Status::Failure(range());
    }
    return {};
}

// A failed expectation shows this much of the dump member it looked at.
constexpr std::size_t kMaxGotBytes = 2000;

// Raw touches may lie off the screen, but not beyond what a float keeps to the pixel.
constexpr double kMaxPixels = 1e6;

// Rounded to the microsecond: frame times are far coarser, and it keeps sums like 60 × 1/60 exact.
double Micro(double v) {
    // One frame at 60 per second is 16666.67 microseconds, which rounds to 16667 and comes back as
    // 0.016667.
    return std::round(v * 1e6) / 1e6;
}

// Dump sets these to null before it fills any, so a name added here appears in the dump even when
// nothing gives it a value.
const char* const kDumpMembers[] = {
    "frame",   "time",    "realtime", "timeScale",    "state",       "gameMode", "clickCount", "currentPay",
    "texts",   "panels",  "tips",     "moneys",       "kuangBaoMod", "shoot",    "levelUp",    "controls",
    "targets", "focused", "screen",   "visibleTexts", "textRects",   "images",   "online"};

// A texture without a name is skipped like a missing one, because the name is all that the dump
// shows of a picture.
void AddPicture(const std::shared_ptr<engine::Texture2D>& t, std::set<std::string>& names) {
    if (t && !t->name().empty()) names.insert(t->name());
}

// The textures of the visible meshes at and below `g`, the interface's canvases left out.
void AddMeshPictures(engine::GameObject& g, std::set<std::string>& names) {
    // Returning here drops the whole branch, children included. Pictures below a canvas are
    // collected from the interface's draw list instead, so walking into it would also add images
    // that are not drawn.
    if (!g.activeInHierarchy() || g.GetComponent<engine::Canvas>()) return;
    for (auto& c : g.components())
        if (auto* r = dynamic_cast<engine::MeshRenderer*>(c.get()); r && r->enabled() && r->mesh())
            if (const engine::Material* m = r->sharedMaterial().get()) AddPicture(m->mainTexture, names);
    for (auto& child : g.children()) AddMeshPictures(*child, names);
}

// The names of the pictures the last frame drew: the textures of the scene's visible meshes and
// the pictures of the interface's visible images, each once, sorted.
engine::JsonArray DrawnPictures(engine::Engine& engine) {
    // The set removes names drawn more than once and iterates in sorted order, so the list does
    // not depend on the order of objects in the scene.
    std::set<std::string> names;
    for (engine::GameObject* root : engine.scene().roots()) AddMeshPictures(*root, names);
    for (const engine::UISystem::DrawItem& item : engine.ui().DrawList()) {
        const auto* image = dynamic_cast<const engine::Image*>(item.graphic);
        // The group's alpha and the image's own are multiplied, so either one at 0 hides the
        // image: a group at 0 with an image at 1 gives 0 and the picture is left out.
        if (image && item.groupAlpha * image->color().a > 0) AddPicture(image->picture(), names);
    }
    engine::JsonArray out;
    for (const std::string& n : names) out.emplace_back(n);
    return out;
}

}  // namespace

// `fps` must be positive, since the frame time is its reciprocal and maxFrames divides by that.
ScenarioRunner::ScenarioRunner(int fps, std::FILE* out) : frameTime_(1.0 / fps), out_(out) {
    // The verbs added here capture `this`, so a copy of the runner would hold verbs that still act
    // on the first one.
    AddBuiltInVerbs();
}

// The verbs are registered before the engine is attached, which works because they look at engine_
// when they run or are checked, not when they are added.
ScenarioRunner::ScenarioRunner(engine::Engine& engine, int fps, std::FILE* out) : ScenarioRunner(fps, out) {
    Attach(engine);
}

void ScenarioRunner::AddVerb(const std::string& name, Verb verb) {
    // Assignment replaces an entry of the same name, so a later call can override a built-in verb.
    verbs_[name] = std::move(verb);
}

int ScenarioRunner::maxFrames() const {
    // At 60 frames per second, 86400 seconds give 5184000 frames. Rounding instead of truncating
    // keeps a quotient that falls just below a whole number from losing a frame.
    return static_cast<int>(std::lround(kMaxSeconds / frameTime_));
}

void ScenarioRunner::Frame() {
    if (pacer_) pacer_();
    // Without a statistics object the clock is not read at all.
    if (!frameStats_) {
        engine_->RunFrame(frameTime_);
        return;
    }
    using Clock = std::chrono::steady_clock;
    // A steady clock does not jump when the system time is set, so a frame cannot get a negative
    // duration.
    const Clock::time_point start = Clock::now();
    engine_->RunFrame(frameTime_);
    frameStats_->Add(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
}

void ScenarioRunner::RunFrames(int n) {
    // The stop is tested before each frame, so fewer than n frames may run and the caller is not
    // told. Zero or a negative n runs none.
    for (int i = 0; i < n && !Stopping(); ++i) Frame();
}

bool ScenarioRunner::Stopping() const {
    // The `quit` verb is not seen here: it sets quit_, which Step reads between lines. This test
    // covers the signal flag and the game's own quit, which also cut short the frames of a line in
    // progress.
    return (stop_ && *stop_) || engine_->application().quitRequested();
}

engine::JsonObject ScenarioRunner::Dump() const {
    engine::JsonObject d;
    for (const char* m : kDumpMembers) d.Set(m, engine::JsonValue());
    engine::Time& t = engine_->time();
    d.Set("frame", engine::JsonValue(static_cast<int64_t>(t.frameCount())));
    d.Set("time", engine::JsonValue(Micro(t.gameTimeExact())));
    d.Set("realtime", engine::JsonValue(Micro(t.realtimeSinceStartup())));
    d.Set("timeScale", engine::JsonValue(static_cast<double>(t.timeScale())));
    engine::JsonArray controls;
    for (const std::string& name : engine_->ui().ControlNames()) controls.emplace_back(name);
    d.Set("controls", engine::JsonValue(std::move(controls)));
    d.Set("targets", engine::JsonValue(TargetsJson()));
    const engine::Selectable* focused = engine_->ui().focusedControl();
    // A dump taken while no control has the focus shows null here, not an empty name.
    d.Set("focused", focused ? engine::JsonValue(focused->gameObject().name()) : engine::JsonValue());
    engine::JsonObject screen;
    screen.Set("width", engine::JsonValue(static_cast<int32_t>(engine_->screen().width())));
    screen.Set("height", engine::JsonValue(static_cast<int32_t>(engine_->screen().height())));
    d.Set("screen", engine::JsonValue(std::move(screen)));
    // Texts that are drawn and not faded out or empty, in drawing order, and the rectangle each is
    // laid out in (window pixels from the top left).
    engine::JsonArray texts, rects;
    for (const engine::UISystem::DrawItem& item : engine_->ui().DrawList()) {
        const auto* text = dynamic_cast<const engine::Text*>(item.graphic);
        // One test guards both lists, so textRects[i] is the box of visibleTexts[i]; filtering
        // them separately would break that pairing.
        if (!text || text->text().empty() || !(item.groupAlpha * text->color().a > 0)) continue;
        texts.emplace_back(text->text());
        rects.emplace_back(WindowBox(item.screenRect));
    }
    d.Set("visibleTexts", engine::JsonValue(std::move(texts)));
    d.Set("textRects", engine::JsonValue(std::move(rects)));
    d.Set("images", engine::JsonValue(DrawnPictures(*engine_)));
    // The filler comes last, so it sees the engine's values and can replace them.
    if (dumpFiller_) dumpFiller_(d);
    return d;
}

void ScenarioRunner::AddBuiltInVerbs() {
    using Args = std::vector<std::string>;
    // Fetches the input at the time a verb runs, because engine_ is still null while the
    // constructor registers the verbs.
    auto input = [this]() -> engine::Input& { return engine_->input(); };

    AddVerb("frames",
            {1, 1, "frames N", [this](const Args& a) { return WantNumber(a[0], "N", true, maxFrames()); },
             [this](const Args& a) {
                 // Notes the count without running a frame; Step then runs one per call, so its
                 // caller gets control back in between. The unchecked dereference relies on the
                 // check above having accepted the same text.
                 playing_->framesLeft_ = *engine::ParseInt(a[0]);
                 return Status();
             }});
    AddVerb("wait", {1, 1, "wait S", [](const Args& a) { return WantNumber(a[0], "S", false, kMaxSeconds); },
                     [this](const Args& a) {
                         // The deadline is fixed when the line runs, and Step runs frames until
                         // realtimeSinceStartup reaches it. With `wait 0` it is already reached,
                         // so no frame is run.
                         playing_->waitUntil_ =
                             engine_->time().realtimeSinceStartup() + *engine::ParseDouble(a[0]);
                         return Status();
                     }});
    AddVerb("key", {1, 1, "key NAME",
                    [](const Args& a) {
                        // The name is looked up here so that an unknown key stops the script
                        // before it starts; the run function dereferences the same lookup without
                        // a test.
                        if (!engine::KeyCodeFromName(a[0]))
                            return Status::Failure("unknown key " + Quoted(a[0]));
                        return Status();
                    },
                    [this, input](const Args& a) {
                        engine::KeyCode k = *engine::KeyCodeFromName(a[0]);
                        // The press is queued before the frame and the release after it. The line
                        // therefore costs one frame, and the release waits for the next frame that
                        // something else runs.
                        input().QueueKey(k, true);
                        RunFrames(1);
                        input().QueueKey(k, false);
                        return Status();
                    }});
    AddVerb("pointer", {1, 1, "pointer BUTTON",
                        [](const Args& a) {
                            auto b = engine::ParseInt(a[0]);
                            // The message spells out the range that kPointerButtons sets, so a
                            // change of that constant needs the text changed as well.
                            if (!b || *b < 0 || *b >= engine::Input::kPointerButtons)
                                return Status::Failure("BUTTON must be 0 to 7, got " + Quoted(a[0]));
                            return Status();
                        },
                        // Down for a frame, then up in the next: a button changes once a frame, so
                        // the release must not wait for the next line's press.
                        [this, input](const Args& a) {
                            int b = *engine::ParseInt(a[0]);
                            input().QueuePointerButton(b, true);
                            RunFrames(1);
                            input().QueuePointerButton(b, false);
                            RunFrames(1);
                            return Status();
                        }});
    AddVerb("touch",
            {4, 4, "touch down|move|up ID X Y",
             [](const Args& a) {
                 if (a[0] != "down" && a[0] != "move" && a[0] != "up")
                     return Status::Failure("touch wants down, move or up, got " + Quoted(a[0]));
                 // The upper limit is the largest 32-bit integer, so an accepted ID fits a 32-bit
                 // int.
                 if (Status s = WantNumber(a[1], "ID", true, std::numeric_limits<int32_t>::max()); !s)
                     return s;
                 for (int i = 2; i < 4; ++i) {
                     auto v = engine::ParseDouble(a[i]);
                     // Written as a negated "at most" so that NaN, for which every such comparison
                     // is false, is refused together with values that are too large.
                     if (!v || !(std::fabs(*v) <= kMaxPixels))
                         return Status::Failure("X and Y must be numbers from -1000000 to 1000000, got " +
                                                Quoted(a[i]));
                 }
                 return Status();
             },
             [this, input](const Args& a) {
                 // The last case needs no test of its own, because the check lets through nothing
                 // but down, move and up.
                 engine::TouchPhase phase = a[0] == "down"   ? engine::TouchPhase::Began
                                            : a[0] == "move" ? engine::TouchPhase::Moved
                                                             : engine::TouchPhase::Ended;
                 engine::Vector2 p{static_cast<float>(*engine::ParseDouble(a[2])),
                                   static_cast<float>(*engine::ParseDouble(a[3]))};
                 input().QueueTouch(*engine::ParseInt(a[1]), phase, p);
                 // Every touch line plays a frame, so down, move and up on three successive lines
                 // are spread over three frames.
                 RunFrames(1);
                 return Status();
             }});
    AddVerb("shake", {0, 0, "shake", {}, [this, input](const Args&) {
                          // What the device reads at rest: the acceleration the last shake put back
                          // may still wait for the next frame.
                          const engine::Vector3 before = input().queuedAcceleration();
                          input().QueueAcceleration({3, 3, 3});
                          RunFrames(1);
                          input().QueueAcceleration(before);
                          return Status();
                      }});
    AddVerb("dump", {0, 0, "dump", {}, [this](const Args&) {
                         std::string line = engine::ToJson(engine::JsonValue(Dump()));
                         std::fprintf(out_, "%s\n", line.c_str());
                         // Flushing after each line lets a program that reads the output through a
                         // pipe see the state while the script is still running.
                         std::fflush(out_);
                         return Status();
                     }});
    // Checks of the state, so that scenario scripts are tests: `expect PATH VALUE` compares a dump
    // member, `expect PATH has VALUE` looks for an element (or a substring).
    AddVerb("expect", {2, 3, "expect PATH VALUE | expect PATH has VALUE",
                       [](const Args& a) {
                           // With two arguments "has" is an ordinary value: `expect PATH has`
                           // compares the member with the word has, while `expect PATH has X`
                           // looks for X inside it.
                           if (a.size() == 3 && a[1] != "has")
                               return Status::Failure("usage: expect PATH has VALUE");
                           return Status();
                       },
                       [this](const Args& a) {
                           // The dump is kept in a local variable because FindInDump returns a
                           // bare pointer, which is still used when the message is built.
                           engine::JsonObject dump = Dump();
                           const engine::JsonValue* actual = FindInDump(dump, a[0]);
                           bool ok = a.size() == 3 ? HasExpectation(actual, a[2])
                                                   : MatchesExpectation(actual, a[1]);
                           if (ok) return Status();
                           // A path that leads nowhere is reported as "nothing", which tells it
                           // apart from a member that exists and is null.
                           std::string got = actual ? engine::ToJson(*actual) : "nothing";
                           return Status::Failure("expected " + engine::Excerpt(a[0]) +
                                                  (a.size() == 3 ? " to have " + engine::Excerpt(a[2])
                                                                 : " = " + engine::Excerpt(a[1])) +
                                                  ", got " + engine::Excerpt(got, kMaxGotBytes));
                       },
                       true});
    // `nochinese PATH`: no text in the dump member holds a Chinese character (an English run).
    AddVerb("nochinese", {1,
                          1,
                          "nochinese PATH",
                          {},
                          [this](const Args& a) {
                              engine::JsonObject dump = Dump();
                              const std::string found = FirstChineseText(FindInDump(dump, a[0]));
                              if (found.empty()) return Status();
                              return Status::Failure("expected no Chinese in " + engine::Excerpt(a[0]) +
                                                     ", got " + engine::Excerpt(found, kMaxGotBytes));
                          },
                          true});
    AddVerb("screenshot",
            {1, 1, "screenshot FILE",
             [this](const Args&) {
                 // Tested during the check, so a script with a screenshot line fails before its
                 // first frame instead of halfway through. The screenshotter must therefore be set
                 // before Check, Begin or Run is called.
                 if (screenshotter_) return Status();
                 return Status::Failure(
                     "screenshot needs the window; this run is headless (leave out --headless)");
             },
             [this](const Args& a) { return screenshotter_(a[0]); }});
    AddVerb("quit", {0, 0, "quit", {}, [this](const Args&) {
                         // The flag belongs to the runner, not to the playback, and is not cleared
                         // again: Step ends any later playback on this runner before its next
                         // line.
                         quit_ = true;
                         return Status();
                     }});
}

namespace {

// Returns the status of a bad line so that Check can report and return in one statement; Step
// ignores the value and chooses its own status.
int Fail(const std::string& fileName, const ScriptLine& line, const std::string& reason) {
    std::fprintf(stderr, "%s:%d: %s\n", engine::Escaped(fileName).c_str(), line.number,
                 engine::Escaped(reason).c_str());
    return 2;
}

}  // namespace

int ScenarioRunner::Check(const std::vector<ScriptLine>& lines, const std::string& fileName) const {
    for (const ScriptLine& l : lines) {
        auto it = verbs_.find(l.verb);
        if (it == verbs_.end()) return Fail(fileName, l, "unknown command " + Quoted(l.verb));
        const Verb& v = it->second;
        if (l.args.size() < v.minArgs || l.args.size() > v.maxArgs)
            return Fail(fileName, l, "usage: " + v.usage);
        // A verb may come without a check, and calling an empty std::function would throw.
        if (v.check) {
            if (Status s = v.check(l.args); !s) return Fail(fileName, l, s.error());
        }
    }
    return 0;
}

int ScenarioRunner::Run(const std::vector<ScriptLine>& lines, const std::string& fileName) {
    Playback playback = Begin(lines, fileName);
    // The body is empty because Step does all the work; once it returns false the status no longer
    // changes.
    while (Step(playback)) {
    }
    return playback.status();
}

ScenarioRunner::Playback ScenarioRunner::Begin(std::vector<ScriptLine> lines, std::string fileName) const {
    Playback playback;
    // The check must come before the moves below, which empty both parameters. A bad script leaves
    // done_ set, so Step returns false without running a line.
    playback.status_ = Check(lines, fileName);
    playback.done_ = playback.status_ != 0;
    playback.lines_ = std::move(lines);
    playback.fileName_ = std::move(fileName);
    return playback;
}

// Alternates between starting a line and finishing it. `frames 2` takes four calls: one runs the
// verb, two run a frame each, and the fourth closes the line and moves on to the next.
bool ScenarioRunner::Step(Playback& p) {
    assert(engine_ && "a runner needs an engine to run a script");
    if (p.done_) return false;
    // Read once, so that a signal arriving during the call cannot make the tests below disagree
    // with each other.
    const bool quitting = Stopping();
    if (p.inLine_) {
        if (p.framesLeft_ > 0 && !quitting) {
            --p.framesLeft_;
            Frame();
        } else if (p.waitUntil_ >= 0 && !quitting &&
                   engine_->time().realtimeSinceStartup() < p.waitUntil_ - 1e-9) {
            // The nanosecond of slack in the test above counts a clock that summed to just under
            // the deadline as having reached it; without it, rounding could cost an extra frame.
            Frame();
        } else {
            // Reached when the frames and the wait are used up, and also when a stop cuts them
            // short, so what is left of both is cleared here.
            p.inLine_ = false;
            p.framesLeft_ = 0;
            p.waitUntil_ = -1;
            // Must come before next_ moves on, as the observer is handed the line that has just
            // finished.
            if (lineObserver_) lineObserver_(p.lines_[p.next_], true);
            ++p.next_;
        }
        return true;
    }
    // Running out of lines, `quit`, the stop flag and the game's own quit all end here with the
    // status left as it is, which is 0 when no line has failed.
    if (p.next_ >= p.lines_.size() || quit_ || quitting) {
        p.done_ = true;
        return false;
    }
    const ScriptLine& l = p.lines_[p.next_];
    if (lineObserver_) lineObserver_(l, false);
    // The frames and wait verbs store their counts through this pointer, so it is set just for the
    // length of the call and is null at other times.
    playing_ = &p;
    // The lookup finds its entry because Check refused unknown verbs before playback began, and
    // entries are not removed from the table.
    const Status s = verbs_.at(l.verb).run(l.args);
    playing_ = nullptr;
    if (!s) {
        // The observer hears that the line is done even when it failed, so its calls stay paired.
        if (lineObserver_) lineObserver_(l, true);
        Fail(p.fileName_, l, s.error());
        // An expectation that fails means the game is not as the script wants it, which gives 1;
        // another verb's failure counts as a bad line and gives 2.
        p.status_ = verbs_.at(l.verb).expectation ? 1 : 2;
        p.done_ = true;
        return false;
    }
    // Lines with nothing left to play pass through this state too: after `key`, the next Step just
    // closes the line and tells the observer.
    p.inLine_ = true;
    return true;
}

}  // namespace splurge
