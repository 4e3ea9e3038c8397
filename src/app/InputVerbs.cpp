#include "app/InputVerbs.h"

#include <algorithm>
#include <cmath>

#include "app/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"

namespace splurge {
namespace {

using engine::Status;
using Args = std::vector<std::string>;

// The control named `name`, or a failure that lists the controls a script could use now.
engine::Result<engine::Selectable*> Control(const std::string& name) {
    engine::UISystem& ui = engine::UISystem::Current();
    if (engine::Selectable* c = ui.FindControl(name)) return c;
    std::string names;
    for (const std::string& n : ui.ControlNames()) names += (names.empty() ? "" : ", ") + n;
    return engine::Result<engine::Selectable*>::Failure(
        "no active, interactable control " + Quoted(name) +
        "; the controls are: " + (names.empty() ? "none" : names));
}

// Where the 3D object's collider centre (or its position, without a collider) is on the screen.
engine::Result<engine::Vector2> ScreenPointOf(const std::string& name) {
    using R = engine::Result<engine::Vector2>;
    engine::GameObject* object = engine::Engine::Current().scene().Find(name);
    if (!object) return R::Failure("no active object " + Quoted(name));
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return R::Failure("no main camera to tap through");
    engine::Vector3 centre = object->transform().position();
    if (auto* collider = object->GetComponent<engine::Collider>())
        centre = object->transform().TransformPoint(collider->center());
    engine::Vector3 s = camera->WorldToScreenPoint(centre);
    if (s.z <= 0) return R::Failure(Quoted(name) + " is behind the camera");
    return engine::Vector2{s.x, s.y};
}

Status PointerOn(const std::string& name, bool down) {
    auto control = Control(name);
    if (!control) return Status::Failure(control.error());
    engine::Input& input = engine::Input::Current();
    input.QueuePointerPosition(engine::UISystem::ScreenCenter(**control));
    input.QueuePointerButton(0, down);
    return {};
}

}  // namespace

void AddInputVerbs(ScenarioRunner& runner) {
    runner.AddVerb("click", {1, 1, "click NAME", {}, [&runner](const Args& a) {
                                 if (Status s = PointerOn(a[0], true); !s) return s;
                                 runner.RunFrames(1);
                                 engine::Input::Current().QueuePointerButton(0, false);
                                 runner.RunFrames(1);
                                 return Status();
                             }});
    runner.AddVerb("hold", {1, 1, "hold NAME", {}, [&runner](const Args& a) {
                                if (Status s = PointerOn(a[0], true); !s) return s;
                                runner.RunFrames(1);
                                return Status();
                            }});
    runner.AddVerb("release", {1, 1, "release NAME", {}, [&runner](const Args& a) {
                                   if (Status s = PointerOn(a[0], false); !s) return s;
                                   runner.RunFrames(1);
                                   return Status();
                               }});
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
    runner.AddVerb("tap", {1, 1, "tap NAME", {}, [&runner](const Args& a) {
                               auto p = ScreenPointOf(a[0]);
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
                                 if (engine::Input::Current().FindTouch(0))
                                     return Status::Failure("finger 0 is down already; lift it first");
                                 auto p = ScreenPointOf(a[0]);
                                 if (!p) return Status::Failure(p.error());
                                 engine::Input::Current().QueueTouch(0, engine::TouchPhase::Began, *p);
                                 runner.RunFrames(1);
                                 return Status();
                             }});
    runner.AddVerb("lift", {0, 0, "lift", {}, [&runner](const Args&) {
                                engine::Input& input = engine::Input::Current();
                                const engine::Touch* finger = input.FindTouch(0);
                                if (!finger) return Status::Failure("finger 0 is not down; press first");
                                input.QueueTouch(0, engine::TouchPhase::Ended, finger->position);
                                runner.RunFrames(1);
                                return Status();
                            }});
    runner.AddVerb("drag", {3, 3, "drag NAME1 NAME2 S",
                            [](const Args& a) {
                                auto s = engine::ParseDouble(a[2]);
                                if (!s || !std::isfinite(*s) || *s < 0 || *s > ScenarioRunner::kMaxSeconds)
                                    return Status::Failure("S must be a number from 0 to " +
                                                           engine::ToString(ScenarioRunner::kMaxSeconds) +
                                                           ", got " + Quoted(a[2]));
                                return Status();
                            },
                            [&runner](const Args& a) {
                                auto from = ScreenPointOf(a[0]);
                                if (!from) return Status::Failure(from.error());
                                auto to = ScreenPointOf(a[1]);
                                if (!to) return Status::Failure(to.error());
                                engine::Input& input = engine::Input::Current();
                                input.QueueTouch(0, engine::TouchPhase::Began, *from);
                                runner.RunFrames(1);
                                const double seconds = *engine::ParseDouble(a[2]);
                                const int steps = std::max(
                                    1, static_cast<int>(std::ceil(seconds / runner.frameTime() - 1e-9)));
                                for (int i = 1; i <= steps; ++i) {
                                    float t = static_cast<float>(i) / static_cast<float>(steps);
                                    input.QueueTouch(0, engine::TouchPhase::Moved, *from + (*to - *from) * t);
                                    runner.RunFrames(1);
                                }
                                input.QueueTouch(0, engine::TouchPhase::Ended, *to);
                                runner.RunFrames(1);
                                return Status();
                            }});
}

}  // namespace splurge
