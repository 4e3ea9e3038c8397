/*
 * Keeps a button down while at least one pointer id is in holders_. A press adds its id, a lift or
 * a swipe off takes it out through Let, and Release runs once the list is empty. Enabling and
 * disabling also enter and leave the TouchControls registry, which finds buttons by name. One set
 * of hooks is shared by all buttons.
 */
#include "engine/touch/TouchButton.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/touch/TouchControls.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// Created at the first call, so hooks can be installed before any button exists.
TouchButtonHooks& Hooks() {
    static TouchButtonHooks hooks;
    return hooks;
}

}  // namespace

TouchButton::TouchButton() {
    Navigation none;
    none.mode = Navigation::Mode::None;
    SetNavigation(none);
}

// The pressed state belongs to the original: a copy starts let go.
TouchButton::TouchButton(const TouchButton& other)
    : ComponentT(other),
      def_(other.def_),
      targetImage_(other.targetImage_),
      onDown_(other.onDown_),
      onUp_(other.onUp_) {}

void TouchButton::SetDef(TouchButtonDef def) {
    def_ = std::move(def);
    // Without this, switching keepPointerData off and on again would bring back an old pointer id.
    if (!def_.keepPointerData) hasLastPointer_ = false;
    if (isActiveAndEnabled()) ShowLook(isPressed());
}

Image* TouchButton::targetImage() const {
    if (Image* image = targetImage_.get()) return image;
    return gameObject().GetComponent<Image>();
}

// Looks the pointer up by id at each call, so no pointer to UI state is held between frames.
PointerEventData* TouchButton::lastPointer() const {
    if (!def_.keepPointerData || !hasLastPointer_ || !UISystem::HasCurrent()) return nullptr;
    return UISystem::Current().FindPointer(lastPointerId_);
}

void TouchButton::SetHooks(TouchButtonHooks hooks) {
    Hooks() = std::move(hooks);
}

void TouchButton::OnPointerDown(const PointerEventData& e) {
    if (!IsInteractable()) return;
    const bool first = holders_.empty();
    // An id that presses twice is stored once, so a single lift lets it go.
    if (std::find(holders_.begin(), holders_.end(), e.pointerId) == holders_.end())
        holders_.push_back(e.pointerId);
    if (def_.keepPointerData) {
        hasLastPointer_ = true;
        lastPointerId_ = e.pointerId;
    }
    // The hooks run on every press, as a second finger pressing is felt too.
    if (Hooks().pressing) Hooks().pressing(*this);
    ShowLook(true);
    if (Hooks().pressed) Hooks().pressed(*this);
    // Asked again because a hook may have disabled the button, which empties holders_ and already
    // runs onUp; onDown must not follow it.
    if (first && isPressed()) onDown_.Invoke();
}

void TouchButton::OnPointerUp(const PointerEventData& e) {
    Let(e.pointerId);
}

void TouchButton::OnPointerExit(const PointerEventData& e) {
    if (def_.swipeOut && e.pressed) Let(e.pointerId);
}

void TouchButton::OnEnable() {
    TouchControls::Add(*this);
    ShowLook(false);
}

void TouchButton::OnDisable() {
    TouchControls::Remove(*this);
    if (isPressed()) {
        // Emptied before Release, so hooks and onUp listeners see isPressed() as false.
        holders_.clear();
        Release();
    }
}

void TouchButton::ShowLook(bool pressed) {
    Image* image = targetImage();
    if (!image) return;
    image->SetColor(pressed ? def_.pressedColor : def_.normalColor);
    if (def_.pressedSprite) image->SetPicture(pressed ? def_.pressedSprite : def_.normalSprite);
}

void TouchButton::Let(int pointerId) {
    auto it = std::find(holders_.begin(), holders_.end(), pointerId);
    // With swipeOut the slide has already removed the id, so the later lift stops here and onUp
    // does not run twice.
    if (it == holders_.end()) return;
    holders_.erase(it);
    if (holders_.empty()) Release();
}

void TouchButton::Release() {
    ShowLook(false);
    if (Hooks().released) Hooks().released(*this);
    onUp_.Invoke();
}

}  // namespace engine
