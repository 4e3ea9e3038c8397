#pragma once

#include "engine/core/Component.h"
#include "engine/core/Members.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class CloneMap;
class RectTransform;

// Base of the controls: buttons, input fields. A control can be used when it is active and enabled,
// its own interactable flag is on and every enclosing canvas group is interactable. The selection
// (which UISystem keeps) is the keyboard's focus: the keys move it, and a control whose navigation
// mode is None never takes it. A pointer press does not select a control (an input field excepted).
class Selectable : public Component, public IPointerDownHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // The own flag and the canvas groups; activity is not looked at.
    bool IsInteractable() const;

    const Navigation& navigation() const { return navigation_; }
    void SetNavigation(Navigation n) { navigation_ = std::move(n); }

    // The explicit neighbours; nothing in the other navigation modes.
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;

    // Makes this control the selected object.
    void Select();
    bool IsSelected() const;

    RectTransform& rectTransform() const;

    // Called by UISystem when the selection moves to or away from this control's object.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    // The submit key (Return) while this control is selected.
    virtual void OnSubmit() {}

    // Nothing: the press is for the control's own handlers.
    void OnPointerDown(const PointerEventData& e) override;
    void OnCloned(const CloneMap& map) override;
    const char* MemberIntoOriginal(const CloneMap& map) const override;

private:
    Selectable* Explicit(const Handle<Selectable>& target) const;

    bool interactable_ = true;
    Navigation navigation_;

public:
    using Definition = Selectable;
    // The members that refer to other objects, which a copy points at its own (engine/core/Members.h).
    static constexpr auto Members() { return std::tuple{Member{"navigation", &Selectable::navigation_}}; }
};

}  // namespace engine
