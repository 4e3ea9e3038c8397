/*
 * Keeps one list of handles per control type and finds a control by its object's name with a
 * linear search. Controls add and remove themselves as they are switched on and off, and the
 * queries read the state of the first match.
 */
#include "engine/touch/TouchControls.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/touch/TouchButton.h"
#include "engine/touch/Touchpad.h"

namespace engine {
namespace {

// Each T has its own static list, so a search for a button does not meet touchpads.
template <class T>
std::vector<Handle<T>>& Registry() {
    static std::vector<Handle<T>> controls;
    return controls;
}

template <class T>
void AddTo(T& control) {
    auto& list = Registry<T>();
    // Appending keeps the order of enabling, so a control switched off and on again goes to the
    // back.
    if (std::find(list.begin(), list.end(), Handle<T>(control)) == list.end()) list.emplace_back(control);
}

template <class T>
void RemoveFrom(T& control) {
    // Also sweeps out handles whose control is gone.
    std::erase_if(Registry<T>(), [&](const Handle<T>& h) { return !h || h.get() == &control; });
}

template <class T>
T* FindIn(const std::string& name) {
    for (const Handle<T>& h : Registry<T>())
        if (T* c = h.get(); c && c->isActiveAndEnabled() && c->gameObject().name() == name) return c;
    return nullptr;
}

}  // namespace

TouchButton* TouchControls::FindButton(const std::string& name) {
    return FindIn<TouchButton>(name);
}

Touchpad* TouchControls::FindTouchpad(const std::string& name) {
    return FindIn<Touchpad>(name);
}

bool TouchControls::GetButtonPressed(const std::string& name) {
    // A button hides a touchpad of the same name: if it is not held, the answer is false even with
    // a finger on the pad.
    if (TouchButton* b = FindButton(name)) return b->isPressed();
    if (Touchpad* p = FindTouchpad(name)) return p->isPressed();
    return false;
}

Vector2 TouchControls::GetAxes(const std::string& name) {
    Touchpad* p = FindTouchpad(name);
    return p ? p->axes() : Vector2{};
}

void TouchControls::Add(TouchButton& button) {
    AddTo(button);
}
void TouchControls::Remove(TouchButton& button) {
    RemoveFrom(button);
}
void TouchControls::Add(Touchpad& pad) {
    AddTo(pad);
}
void TouchControls::Remove(Touchpad& pad) {
    RemoveFrom(pad);
}

}  // namespace engine
