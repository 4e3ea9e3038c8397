/*
 * Turns a bot's hand movements into queued touch and key events, remembering where each finger
 * rests. NextFrame must come first in every frame: it ends the taps and key presses of the frame
 * before, which gives each a length of one frame.
 */
#include "balance/Fingers.h"

#include <algorithm>

#include "app/Targets.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"

namespace splurge::balance {

void Fingers::NextFrame() {
    // Cleared before the taps are lifted, so those fingers count as lifted in the new frame and
    // cannot press again during it.
    lifted_.clear();
    for (int finger : tapped_) Up(finger);
    tapped_.clear();
    for (engine::KeyCode key : pressed_) engine_.input().QueueKey(key, false);
    pressed_.clear();
}

void Fingers::Down(int finger, engine::Vector2 at) {
    if (IsDown(finger)) Up(finger);
    // A finger lifted this frame waits for the next one. Down on a finger already held therefore
    // only lifts it.
    if (std::find(lifted_.begin(), lifted_.end(), finger) != lifted_.end()) return;
    engine_.input().QueueTouch(finger, engine::TouchPhase::Began, at);
    down_[finger] = at;
}

void Fingers::MoveTo(int finger, engine::Vector2 at) {
    auto it = down_.find(finger);
    if (it == down_.end()) return;
    engine_.input().QueueTouch(finger, engine::TouchPhase::Moved, at);
    it->second = at;
}

void Fingers::Up(int finger) {
    auto it = down_.find(finger);
    if (it == down_.end()) return;
    // The touch ends where the finger last was.
    engine_.input().QueueTouch(finger, engine::TouchPhase::Ended, it->second);
    down_.erase(it);
    lifted_.push_back(finger);
}

void Fingers::Tap(int finger, engine::Vector2 at) {
    Down(finger, at);
    // Down may have refused the press, and then there is nothing to lift.
    if (IsDown(finger)) tapped_.push_back(finger);
}

std::optional<engine::Vector2> Fingers::Where(int finger) const {
    auto it = down_.find(finger);
    if (it == down_.end()) return std::nullopt;
    return it->second;
}

void Fingers::Key(engine::KeyCode key) {
    engine_.input().QueueKey(key, true);
    pressed_.push_back(key);
}

std::optional<engine::Vector2> Fingers::ControlCentre(const std::string& name) const {
    const engine::Selectable* control = ReachableControl(name);
    if (!control) return std::nullopt;
    return engine::UISystem::ScreenCenter(*control);
}

std::optional<engine::Vector2> Fingers::ObjectPoint(const std::string& name) const {
    auto point = ObjectScreenPoint(name);
    if (!point) return std::nullopt;
    return *point;
}

}  // namespace splurge::balance
