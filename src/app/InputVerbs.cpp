/*
 * Registers the script verbs that play a user's input into the running game. A verb's entry gives
 * its least and greatest argument count, its usage text, an optional check and the action, and the
 * actions dereference parsed numbers on the strength of that check. A typical action finds a
 * screen point by name, queues a mouse or touch event there and runs a frame so that the game
 * takes it before the next event. The state of finger 0 and of the primary button lives in the
 * engine's input, which is what ties press to lift and hold to release across script lines.
 */
#include "app/InputVerbs.h"

#include <algorithm>
#include <cmath>

#include "app/ScenarioRunner.h"
#include "app/Targets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/Mouse.h"
#include "engine/runtime/Engine.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UISystem.h"

namespace splurge {
namespace {

using engine::Status;
using Args = std::vector<std::string>;

// Bounds the names click-any may exclude; with N in front that makes at most 65 arguments.
constexpr std::size_t kMaxExcluded = 64;

// Recorded and mouse positions may lie off the screen, but not beyond what a float keeps to the pixel.
constexpr double kMaxQueued = 1e6;

// The control named `name` that a pointer reaches, or a failure that says what a pointer meets
// there or lists the controls a script could use now.
engine::Result<engine::Selectable*> Control(const std::string& name) {
    using R = engine::Result<engine::Selectable*>;
    // The lookup goes from strict to loose: a reachable control is returned, one that merely
    // exists yields the reason a pointer misses it, and an unknown name yields the list of names.
    // The later steps serve the error text alone.
    if (engine::Selectable* c = ReachableControl(name)) return c;
    engine::UISystem& ui = engine::UISystem::Current();
    if (engine::Selectable* c = ui.FindControl(name))
        return R::Failure("a pointer cannot press " + Quoted(name) + ": " + ui.WhyUnreachable(*c));
    std::string names;
    for (const std::string& n : ui.ControlNames()) names += (names.empty() ? "" : ", ") + n;
    return R::Failure("no active, interactable control " + Quoted(name) +
                      "; the controls are: " + (names.empty() ? "none" : names));
}

// The primary button pressed or let go with the mouse at a screen point, as the window's mouse
// events do it.
void MouseButton(bool down, engine::Vector2 screenPoint) {
    // Button 0 is the primary one. Callers work in screen points, while the mouse functions take
    // window pixels counted from the top left, hence the conversion.
    engine::QueueMouseButton(engine::Input::Current(), 0, down,
                             engine::WindowPixels(screenPoint, ScreenHeight()), ScreenHeight());
}

// A click: the button down at the point and, next frame, up there.
void MouseClick(ScenarioRunner& runner, engine::Vector2 screenPoint) {
    // The frame between the two events lets the game see the button held. The point is fixed
    // beforehand, so the release lands there even if the control moves during that frame.
    MouseButton(true, screenPoint);
    runner.RunFrames(1);
    MouseButton(false, screenPoint);
    runner.RunFrames(1);
}

Status WantSeconds(const std::string& s) {
    auto v = engine::ParseDouble(s);
    // Infinity and NaN are refused explicitly, because NaN would pass both range comparisons. Zero
    // is allowed, and Glide still makes one movement step for it.
    if (!v || !std::isfinite(*v) || *v < 0 || *v > ScenarioRunner::kMaxSeconds)
        return Status::Failure("S must be a number from 0 to " +
                               engine::ToString(ScenarioRunner::kMaxSeconds) + ", got " + Quoted(s));
    return Status();
}

// Movements may leave the screen, but not beyond what a float keeps to the pixel.
Status WantPixels(const std::string& s) {
    constexpr double kMaxPixels = 1e6;
    auto v = engine::ParseDouble(s);
    // The comparison is negated as a whole so that NaN, for which it is false, is refused too.
    // Written as a test for greater than the limit, it would let NaN through.
    if (!v || !(std::fabs(*v) <= kMaxPixels))
        return Status::Failure("DX and DY must be numbers from -1000000 to 1000000, got " + Quoted(s));
    return Status();
}

// Finger 0 down at `from`, moved evenly to `to` over `seconds` (at least one frame), then up there.
void Glide(ScenarioRunner& runner, engine::Vector2 from, engine::Vector2 to, double seconds) {
    engine::Input& input = engine::Input::Current();
    input.QueueTouch(0, engine::TouchPhase::Began, from);
    runner.RunFrames(1);
    // The small amount subtracted keeps rounding noise from adding a step: if 0.5 seconds over a
    // sixtieth came out a hair above 30, ceil alone would give 31 instead of 30. For 0 seconds the
    // ceiling is 0 and max raises it to 1, which also keeps the division below valid. The whole
    // gesture takes steps + 2 frames, one for the press and one for the lift.
    const int steps = std::max(1, static_cast<int>(std::ceil(seconds / runner.frameTime() - 1e-9)));
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        // The position is computed from the start instead of being added up, so rounding errors
        // don't accumulate. With 4 steps t is 0.25, 0.5, 0.75 and 1.
        input.QueueTouch(0, engine::TouchPhase::Moved, from + (to - from) * t);
        runner.RunFrames(1);
    }
    input.QueueTouch(0, engine::TouchPhase::Ended, to);
    runner.RunFrames(1);
}

// A finger that lifted stays listed for the frame it lifted in; it is free again.
bool FingerDown(int fingerId) {
    const engine::Touch* t = engine::Input::Current().FindTouch(fingerId);
    return t && t->phase != engine::TouchPhase::Ended && t->phase != engine::TouchPhase::Canceled;
}

// Queues the button change without running a frame; hold and release do that themselves once this
// has succeeded. On failure nothing has been queued.
Status PointerOn(const std::string& name, bool down) {
    auto control = Control(name);
    if (!control) return Status::Failure(control.error());
    MouseButton(down, engine::UISystem::ScreenCenter(**control));
    return {};
}

// Checks the arguments from index `from` to the end, so the caller has to settle their number
// first.
Status WantWindowPixels(const Args& a, std::size_t from) {
    for (std::size_t i = from; i < a.size(); ++i) {
        auto v = engine::ParseDouble(a[i]);
        if (!v || !(std::fabs(*v) <= kMaxQueued))
            return Status::Failure("X and Y must be numbers from -1000000 to 1000000, got " + Quoted(a[i]));
    }
    return {};
}

// `mouse down|move|up X Y` (window pixels from the top left) and `mouse click NAME`.
Status CheckMouse(const Args& a) {
    // The verb accepts two or three arguments in general, and this narrows it: click needs a name
    // alone, the others need two coordinates. "mouse up 5" passes the general count and is refused
    // here.
    if (a[0] == "click") {
        if (a.size() != 2) return Status::Failure("usage: mouse click NAME");
        return {};
    }
    if (a[0] != "down" && a[0] != "move" && a[0] != "up")
        return Status::Failure("mouse wants down, move, up or click, got " + Quoted(a[0]));
    if (a.size() != 3) return Status::Failure("usage: mouse " + a[0] + " X Y");
    return WantWindowPixels(a, 1);
}

// A click takes its point from MouseTarget, not from Control, and runs two frames. The other forms
// queue one event and run one frame, so a mouse drag is written as down, some moves and up on
// separate lines.
Status RunMouse(ScenarioRunner& runner, const Args& a) {
    engine::Input& input = engine::Input::Current();
    if (a[0] == "click") {
        auto target = MouseTarget(a[1]);
        if (!target) return Status::Failure(target.error());
        MouseClick(runner, *target);
        return {};
    }
    // Both numbers are dereferenced without a test, which depends on CheckMouse having accepted
    // these same arguments.
    const engine::Vector2 at{static_cast<float>(*engine::ParseDouble(a[1])),
                             static_cast<float>(*engine::ParseDouble(a[2]))};
    if (a[0] == "move")
        engine::QueueMouseMove(input, at, ScreenHeight());
    else
        engine::QueueMouseButton(input, 0, a[0] == "down", at, ScreenHeight());
    runner.RunFrames(1);
    return {};
}

// Frames a `slide` takes to move the pointer along the track.
constexpr int kSlideSteps = 10;

// Parses as double, tests the range there, and narrows to float last. An empty result stands for
// both unreadable and out-of-range text.
std::optional<float> QueuedNumber(const std::string& s) {
    auto v = engine::ParseDouble(s);
    if (!v || !(std::fabs(*v) <= kMaxQueued)) return std::nullopt;
    return static_cast<float>(*v);
}

// These spellings must stay the same as those PhaseName writes in InputRecorder.cpp, or recorded
// touches stop being accepted.
std::optional<engine::TouchPhase> PhaseFromName(const std::string& s) {
    if (s == "began") return engine::TouchPhase::Began;
    if (s == "moved") return engine::TouchPhase::Moved;
    if (s == "stationary") return engine::TouchPhase::Stationary;
    if (s == "ended") return engine::TouchPhase::Ended;
    if (s == "canceled") return engine::TouchPhase::Canceled;
    return std::nullopt;
}

// `queue ...`: one raw event of a recording, for the next frame; `apply` false only checks it.
Status Queue(const Args& a, bool apply) {
    auto bad = [&](const std::string& why) { return Status::Failure("queue " + a[0] + ": " + why); };
    // Reads `count` numbers starting at argument `from` without looking at the size, so callers
    // compare a.size() first and rely on short-circuit evaluation. On false, out may be partly
    // filled.
    auto numbers = [&](std::size_t from, std::size_t count, float* out) {
        for (std::size_t i = 0; i < count; ++i) {
            auto v = QueuedNumber(a[from + i]);
            if (!v) return false;
            out[i] = *v;
        }
        return true;
    };
    // Both limits are inclusive.
    auto whole = [&](const std::string& s, int min, int max) -> std::optional<int> {
        auto n = engine::ParseInt(s);
        if (!n || *n < min || *n > max) return std::nullopt;
        return *n;
    };
    // The pointer is null while checking, so a check doesn't ask for the current engine. Uses of
    // it below have to stay behind `apply`.
    engine::Engine* engine = apply ? &engine::Engine::Current() : nullptr;
    const std::string& kind = a[0];
    if (kind == "touch") {
        float xy[2];
        // A wrong argument count leaves phase empty, and the test below then stops before numbers
        // reads a[3] and a[4]. "touch began 0 10 20" has the five arguments needed, the kind
        // included.
        auto phase = a.size() == 5 ? PhaseFromName(a[1]) : std::nullopt;
        auto id = a.size() == 5 ? whole(a[2], 0, std::numeric_limits<int32_t>::max()) : std::nullopt;
        if (!phase || !id || !numbers(3, 2, xy))
            return bad("wants began|moved|stationary|ended|canceled ID X Y");
        if (apply) engine->input().QueueTouch(*id, *phase, {xy[0], xy[1]});
    } else if (kind == "button") {
        // Valid buttons run from 0 to kPointerButtons - 1. When the count is wrong b is empty, so
        // a[2] isn't read.
        auto b = a.size() == 3 ? whole(a[1], 0, engine::Input::kPointerButtons - 1) : std::nullopt;
        if (!b || (a[2] != "down" && a[2] != "up")) return bad("wants BUTTON down|up");
        if (apply) engine->input().QueuePointerButton(*b, a[2] == "down");
    } else if (kind == "pointer") {
        float xy[2];
        if (a.size() != 3 || !numbers(1, 2, xy)) return bad("wants X Y");
        if (apply) engine->input().QueuePointerPosition({xy[0], xy[1]});
    } else if (kind == "key") {
        auto key = a.size() == 3 ? engine::KeyCodeFromName(a[1]) : std::nullopt;
        if (!key || (a[2] != "down" && a[2] != "up" && a[2] != "repeat"))
            return bad("wants NAME down|up|repeat");
        // A repeat has its own queue call, since it is neither a press nor a release.
        if (apply && a[2] == "repeat") engine->input().QueueKeyRepeat(*key);
        if (apply && a[2] != "repeat") engine->input().QueueKey(*key, a[2] == "down");
    } else if (kind == "text") {
        if (a.size() != 2) return bad("wants TEXT");
        if (apply) engine->input().QueueText(a[1]);
    } else if (kind == "compose") {
        auto cursor = a.size() == 3 ? whole(a[2], 0, std::numeric_limits<int32_t>::max()) : std::nullopt;
        if (!cursor) return bad("wants TEXT CURSOR");
        if (apply) engine->input().QueueComposition(a[1], *cursor);
    } else if (kind == "accel") {
        float xyz[3];
        if (a.size() != 4 || !numbers(1, 3, xyz)) return bad("wants X Y Z");
        if (apply) engine->input().QueueAcceleration({xyz[0], xyz[1], xyz[2]});
    } else if (kind == "app") {
        if (a.size() != 2 || (a[1] != "pause" && a[1] != "resume")) return bad("wants pause|resume");
        // Unlike its siblings this calls the engine directly instead of going through the input
        // queue, so the notification is sent while the script line runs and not with the next
        // frame's input.
        if (apply) engine->NotifyApplicationPause(a[1] == "pause");
    } else {
        return Status::Failure("queue wants touch, button, pointer, key, text, compose, accel or app, got " +
                               Quoted(kind));
    }
    return {};
}

// A click of the mouse on the control's centre.
Status Click(ScenarioRunner& runner, const std::string& name) {
    // The control is looked up at the moment of the click, so a name picked earlier is tested
    // again for reachability.
    auto control = Control(name);
    if (!control) return Status::Failure(control.error());
    MouseClick(runner, engine::UISystem::ScreenCenter(**control));
    return Status();
}

}  // namespace

void AddInputVerbs(ScenarioRunner& runner) {
    runner.AddVerb("click",
                   {1, 1, "click NAME", {}, [&runner](const Args& a) { return Click(runner, a[0]); }});
    runner.AddVerb("mouse", {2, 3, "mouse down|move|up X Y | mouse click NAME", CheckMouse,
                             [&runner](const Args& a) { return RunMouse(runner, a); }});
    // The random play of a soak: a click on one of the controls a player could use now, chosen by
    // N (modulo their count, in hierarchy order) among those not named; with none, a frame passes.
    runner.AddVerb("click-any",
                   {1, kMaxExcluded + 1, "click-any N [EXCEPT_NAME...]",
                    [](const Args& a) {
                        auto n = engine::ParseInt(a[0]);
                        if (!n || *n < 0)
                            return Status::Failure("N must be a whole number from 0, got " + Quoted(a[0]));
                        return Status();
                    },
                    [&runner](const Args& a) {
                        // The list is taken afresh on each call, so the same N can pick another
                        // control once the screen has changed.
                        std::vector<std::string> names = engine::UISystem::Current().ControlNames();
                        std::erase_if(names, [&](const std::string& n) {
                            // The search starts after a[0], which is N and not a name.
                            return std::find(a.begin() + 1, a.end(), n) != a.end();
                        });
                        if (names.empty()) {
                            runner.RunFrames(1);
                            return Status();
                        }
                        const auto pick = static_cast<std::size_t>(*engine::ParseInt(a[0]));
                        // The remainder wraps N into the list: with three names left, N = 7 picks
                        // index 1, the second. The empty list was handled above, so the divisor
                        // isn't zero.
                        return Click(runner, names[pick % names.size()]);
                    }});
    // The soak's way out of a question it must not answer yes: a click on NAME when a player could
    // use it now; otherwise nothing, not even a frame.
    runner.AddVerb("click-if", {1, 1, "click-if NAME", {}, [&runner](const Args& a) {
                                    // An unreachable name counts as success here, where click
                                    // would fail the line.
                                    if (!ReachableControl(a[0])) return Status();
                                    return Click(runner, a[0]);
                                }});
    // The button stays down after this line, and later lines run with it held until a release or
    // another button-up event.
    runner.AddVerb("hold", {1, 1, "hold NAME", {}, [&runner](const Args& a) {
                                if (Status s = PointerOn(a[0], true); !s) return s;
                                runner.RunFrames(1);
                                return Status();
                            }});
    // The name is resolved again, so the button goes up at the control's present centre, and the
    // line fails without letting go if a pointer can't reach the control by then.
    runner.AddVerb("release", {1, 1, "release NAME", {}, [&runner](const Args& a) {
                                   if (Status s = PointerOn(a[0], false); !s) return s;
                                   runner.RunFrames(1);
                                   return Status();
                               }});
    // The events of a recording: queued for the next frame, which `frames` then runs.
    runner.AddVerb("queue", {2, 5, "queue touch|button|pointer|key|text|compose|accel|app ...",
                             [](const Args& a) { return Queue(a, false); },
                             [](const Args& a) { return Queue(a, true); }});
    runner.AddVerb(
        "slide",
        {2, 2, "slide NAME FRACTION",
         [](const Args& a) {
             auto f = engine::ParseDouble(a[1]);
             if (!f || !(*f >= 0 && *f <= 1))
                 return Status::Failure("FRACTION must be a number from 0 to 1, got " + Quoted(a[1]));
             return Status();
         },
         [&runner](const Args& a) {
             auto control = Control(a[0]);
             if (!control) return Status::Failure(control.error());
             // Control returns the general Selectable, and the cast yields null for a control of
             // another kind, which becomes the error below.
             auto* slider = dynamic_cast<engine::Slider*>(*control);
             if (!slider) return Status::Failure(Quoted(a[0]) + " is not a slider");
             // The pointer grabs the handle where it is drawn. A slider without a handle is taken
             // at the track point of its current value.
             const engine::Vector2 from = slider->handleRect()
                                              ? engine::UISystem::ScreenCenter(*slider->handleRect())
                                              : slider->ScreenPointOf(slider->value());
             // Reaching the slider isn't enough, as something may cover this particular point. An
             // empty answer means the point hits; otherwise the line fails before the button goes
             // down.
             if (std::string why = engine::UISystem::Current().WhyMissed(*slider, from); !why.empty())
                 return Status::Failure("a pointer cannot take the handle of " + Quoted(a[0]) + ": " + why);
             // The target is worked out before the press, so it doesn't shift while the slider's
             // value changes.
             const engine::Vector2 to = slider->ScreenPointOf(static_cast<float>(*engine::ParseDouble(a[1])));
             MouseButton(true, from);
             runner.RunFrames(1);
             for (int i = 1; i <= kSlideSteps; ++i) {
                 // From x = 100 to x = 200 the pointer passes 110, 120 and so on to 200, one frame
                 // apiece. With the press and the release the verb takes 12 frames.
                 const engine::Vector2 at = from + (to - from) * (static_cast<float>(i) / kSlideSteps);
                 engine::QueueMouseMove(engine::Input::Current(), engine::WindowPixels(at, ScreenHeight()),
                                        ScreenHeight());
                 runner.RunFrames(1);
             }
             MouseButton(false, to);
             runner.RunFrames(1);
             return Status();
         }});
    // Works on the field itself instead of queuing key events. The text is replaced first, then
    // the edit is ended, and the frame after that lets the game react to the finished entry.
    runner.AddVerb("type", {2, 2, "type NAME TEXT", {}, [&runner](const Args& a) {
                                auto control = Control(a[0]);
                                if (!control) return Status::Failure(control.error());
                                auto* field = dynamic_cast<engine::InputField*>(*control);
                                if (!field) return Status::Failure(Quoted(a[0]) + " is not an input field");
                                field->ReplaceAsTyped(a[1]);
                                field->EndEdit();
                                runner.RunFrames(1);
                                return Status();
                            }});
    // Takes a point from ObjectScreenPoint and touches it with finger 0, whereas click presses a
    // control with the mouse. Down and up fall in separate frames.
    runner.AddVerb("tap", {1, 1, "tap NAME", {}, [&runner](const Args& a) {
                               auto p = ObjectScreenPoint(a[0]);
                               if (!p) return Status::Failure(p.error());
                               engine::Input& input = engine::Input::Current();
                               input.QueueTouch(0, engine::TouchPhase::Began, *p);
                               runner.RunFrames(1);
                               input.QueueTouch(0, engine::TouchPhase::Ended, *p);
                               runner.RunFrames(1);
                               return Status();
                           }});
    // Holding the money button: finger 0 stays down until `lift`, wherever it is then.
    runner.AddVerb("press", {1, 1, "press NAME", {}, [&runner](const Args& a) {
                                 // A second Began for a finger that is still down would break the
                                 // press and lift pairing, so the line is refused before anything
                                 // is queued.
                                 if (FingerDown(0))
                                     return Status::Failure("finger 0 is down already; lift it first");
                                 auto p = ObjectScreenPoint(a[0]);
                                 if (!p) return Status::Failure(p.error());
                                 engine::Input::Current().QueueTouch(0, engine::TouchPhase::Began, *p);
                                 runner.RunFrames(1);
                                 return Status();
                             }});
    runner.AddVerb("lift", {0, 0, "lift", {}, [&runner](const Args&) {
                                engine::Input& input = engine::Input::Current();
                                if (!FingerDown(0))
                                    return Status::Failure("finger 0 is not down; press first");
                                // FindTouch can be dereferenced here because FingerDown has just
                                // found the touch. Using its own position ends the touch without a
                                // jump.
                                input.QueueTouch(0, engine::TouchPhase::Ended, input.FindTouch(0)->position);
                                runner.RunFrames(1);
                                return Status();
                            }});
    // Both ends are resolved before the finger goes down, so a missing second object fails the
    // line without leaving a touch behind. The target is a fixed point and doesn't follow the
    // second object if it moves.
    runner.AddVerb("drag", {3, 3, "drag NAME1 NAME2 S", [](const Args& a) { return WantSeconds(a[2]); },
                            [&runner](const Args& a) {
                                auto from = ObjectScreenPoint(a[0]);
                                if (!from) return Status::Failure(from.error());
                                auto to = ObjectScreenPoint(a[1]);
                                if (!to) return Status::Failure(to.error());
                                Glide(runner, *from, *to, *engine::ParseDouble(a[2]));
                                return Status();
                            }});
    // The touchpad: finger 0 pressed on a UI control and moved by screen pixels.
    runner.AddVerb("swipe", {4, 4, "swipe NAME DX DY S",
                             [](const Args& a) {
                                 // Arguments 1 and 2 are DX and DY; S is checked last, by the same
                                 // rule as for drag.
                                 for (int i = 1; i < 3; ++i)
                                     if (Status s = WantPixels(a[i]); !s) return s;
                                 return WantSeconds(a[3]);
                             },
                             [&runner](const Args& a) {
                                 auto control = Control(a[0]);
                                 if (!control) return Status::Failure(control.error());
                                 // Glide starts with a Began for finger 0, so a finger left down
                                 // by press has to be lifted before this.
                                 if (FingerDown(0))
                                     return Status::Failure("finger 0 is down already; lift it first");
                                 const engine::Vector2 from = engine::UISystem::ScreenCenter(**control);
                                 const engine::Vector2 by{static_cast<float>(*engine::ParseDouble(a[1])),
                                                          static_cast<float>(*engine::ParseDouble(a[2]))};
                                 // DX and DY are offsets from the control's centre: from (200,
                                 // 300), "50 -20" ends at (250, 280). Just the start has to be
                                 // reachable, and the end may lie off the screen.
                                 Glide(runner, from, from + by, *engine::ParseDouble(a[3]));
                                 return Status();
                             }});
}

}  // namespace splurge
