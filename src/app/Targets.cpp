/*
 * Finds where on the screen a named thing can be pressed, and lists those places for the dump.
 * Interface controls are asked for first; a name that no control has is looked up as a scene
 * object, projected through the main camera and then tested against the screen's edges and the
 * interface above it. Lookups work in screen points from the bottom left, and the conversion to
 * window pixels is left to the messages and the dump. Nothing is cached, so each answer holds only
 * for the present state of scene and interface.
 */
#include "app/Targets.h"

#include <cmath>

#include "app/Script.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Mouse.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"

namespace splurge {
namespace {

// The 3D objects of the game that a player touches.
const char* const kSceneTargets[] = {"button", "桌子", "GunLoad"};

using R = engine::Result<engine::Vector2>;

// All four edges count as inside: on a screen 1280 wide, x = 1280 passes and 1280.5 does not.
bool OnScreen(engine::Vector2 p) {
    const engine::Screen& s = engine::Screen::Current();
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(s.width()) &&
           p.y <= static_cast<float>(s.height());
}

// A whole number of window pixels: the dump's coordinates, as the mouse reports them.
engine::JsonValue Pixels(float v) {
    // Rounds to the nearest whole number, halves away from zero: 10.5 becomes 11.
    return engine::JsonValue(static_cast<int32_t>(std::lround(v)));
}

// The point of a 3D object that the mouse reaches: on the screen and free of the interface.
R ReachedObjectPoint(const std::string& name) {
    auto point = ObjectScreenPoint(name);
    if (!point) return point;
    const engine::Vector2 at = engine::WindowPixels(*point, ScreenHeight());
    const std::string where =
        "(" + std::to_string(std::lround(at.x)) + ", " + std::to_string(std::lround(at.y)) + ")";
    // The screen test comes before the raycast, so the interface is only asked about points on the
    // screen.
    if (!OnScreen(*point)) return R::Failure(Quoted(name) + " is off the screen at " + where);
    if (engine::GameObject* hit = engine::UISystem::Current().Raycast(*point))
        return R::Failure(Quoted(name) + " is under the interface at " + where + ": the pointer meets " +
                          Quoted(hit->name()) + " there");
    return point;
}

}  // namespace

int ScreenHeight() {
    return engine::Screen::Current().height();
}

engine::Selectable* ReachableControl(const std::string& name) {
    engine::Selectable* found = nullptr;
    // The loop does not stop at a match: when several reachable controls share the name, the last
    // in the list wins.
    for (engine::Selectable* c : engine::UISystem::Current().ReachableControls())
        if (c->gameObject().name() == name) found = c;
    return found;
}

R ObjectScreenPoint(const std::string& name) {
    engine::GameObject* object = engine::Engine::Current().scene().Find(name);
    if (!object) return R::Failure("no active object " + Quoted(name));
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return R::Failure("no main camera to see " + Quoted(name) + " through");
    engine::Vector3 centre = object->transform().position();
    // The collider's centre is in the object's own space, so it goes through the transform; an
    // offset collider then gives a point away from the object's origin.
    if (auto* collider = object->GetComponent<engine::Collider>())
        centre = object->transform().TransformPoint(collider->center());
    engine::Vector3 s = camera->WorldToScreenPoint(centre);
    // A point behind the camera still projects to some x and y, so depth has to be checked before
    // they are used.
    if (s.z <= 0) return R::Failure(Quoted(name) + " is behind the camera");
    return engine::Vector2{s.x, s.y};
}

R MouseTarget(const std::string& name) {
    engine::UISystem& ui = engine::UISystem::Current();
    if (engine::Selectable* c = ReachableControl(name)) return engine::UISystem::ScreenCenter(*c);
    // A control that exists but cannot be reached ends the search with its reason, so a scene
    // object of the same name is not tried in its place.
    if (engine::Selectable* c = ui.FindControl(name))
        return R::Failure("a pointer cannot press " + Quoted(name) + ": " + ui.WhyUnreachable(*c));
    return ReachedObjectPoint(name);
}

engine::JsonArray WindowBox(const engine::Rect& r) {
    // The top edge is yMax measured from the bottom, so it is flipped: on a screen 720 high, a
    // rectangle with yMax 650 starts at y = 70.
    return {Pixels(r.xMin()), Pixels(static_cast<float>(ScreenHeight()) - r.yMax()), Pixels(r.width),
            Pixels(r.height)};
}

engine::JsonObject TargetsJson() {
    engine::JsonObject targets;
    const int height = ScreenHeight();
    for (engine::Selectable* c : engine::UISystem::Current().ReachableControls())
        targets.Set(
            c->gameObject().name(),
            engine::JsonValue(WindowBox(engine::RectTransform::FrameOf(c->gameObject()).ScreenRect())));
    // Objects that are missing, behind the camera, off the screen or covered are left out without
    // an error.
    for (const char* name : kSceneTargets)
        if (auto point = ReachedObjectPoint(name)) {
            const engine::Vector2 at = engine::WindowPixels(*point, height);
            targets.Set(
                name, engine::JsonValue(engine::JsonArray{Pixels(at.x), Pixels(at.y), Pixels(0), Pixels(0)}));
        }
    return targets;
}

}  // namespace splurge
