/*
 * Turns the movement of the longest-held pointer into axes. Presses queue up in holders_, axes()
 * asks the UISystem for the front one's delta, and a lift stores its last delta for the rest of
 * that frame.
 */
#include "engine/touch/Touchpad.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/touch/TouchControls.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine {

Touchpad::Touchpad() {
    Navigation none;
    none.mode = Navigation::Mode::None;
    SetNavigation(none);
}

// The fingers on the pad belong to the original: a copy starts untouched.
Touchpad::Touchpad(const Touchpad& other) : ComponentT(other), def_(other.def_) {}

// At a canvas scale of 2 and a sensitivity of 0.01, 50 pixels are 25 canvas units and give 0.25. A
// scale of zero or less counts as 1, which avoids dividing by zero.
Vector2 Touchpad::Scaled(Vector2 pixels) const {
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1;
    return pixels / (scale > 0 ? scale : 1) * def_.sensitivity;
}

Vector2 Touchpad::axes() const {
    const int64_t frame = Time::Current().frameCount();
    // Comes first because the lifted pointer has already left holders_; the next finger takes over
    // in the following frame.
    if (liftFrame_ == frame) return Scaled(liftDelta_);
    if (holders_.empty()) return {};
    const Holder& driver = holders_.front();
    // The press frame's movement is the jump to the pad, not a drag on it.
    if (driver.pressFrame == frame) return {};
    const PointerEventData* p = UISystem::Current().FindPointer(driver.pointerId);
    return p ? Scaled(p->delta) : Vector2{};
}

void Touchpad::OnPointerDown(const PointerEventData& e) {
    if (!IsInteractable()) return;
    auto same = [&](const Holder& h) { return h.pointerId == e.pointerId; };
    if (std::none_of(holders_.begin(), holders_.end(), same))
        holders_.push_back({e.pointerId, Time::Current().frameCount()});
}

void Touchpad::OnPointerUp(const PointerEventData& e) {
    auto it = std::find_if(holders_.begin(), holders_.end(),
                           [&](const Holder& h) { return h.pointerId == e.pointerId; });
    if (it == holders_.end()) return;
    const int64_t frame = Time::Current().frameCount();
    // Only the driving finger's lift is kept, and not when it was pressed in this same frame.
    if (it == holders_.begin() && it->pressFrame != frame) {
        liftFrame_ = frame;
        liftDelta_ = e.delta;
    }
    holders_.erase(it);
}

void Touchpad::OnEnable() {
    TouchControls::Add(*this);
}

void Touchpad::OnDisable() {
    TouchControls::Remove(*this);
    holders_.clear();
    // Otherwise a pad switched off and on within the frame of a lift would still report that
    // movement.
    liftFrame_ = -1;
}

}  // namespace engine
