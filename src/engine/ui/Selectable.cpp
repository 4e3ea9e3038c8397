/*
 * Answers whether a control may be used, where explicit navigation leads and whether it holds the
 * selection. The selection is not stored here: Select and IsSelected both go through the current
 * UISystem.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::InteractableInHierarchy(gameObject());
}

Selectable* Selectable::Explicit(const Handle<Selectable>& target) const {
    // All four direction lookups pass through here, so neighbours stored under another mode are
    // ignored but not erased.
    return navigation_.mode == Navigation::Mode::Explicit ? target.get() : nullptr;
}

Selectable* Selectable::FindSelectableOnLeft() const {
    return Explicit(navigation_.selectOnLeft);
}
Selectable* Selectable::FindSelectableOnRight() const {
    return Explicit(navigation_.selectOnRight);
}
Selectable* Selectable::FindSelectableOnUp() const {
    return Explicit(navigation_.selectOnUp);
}
Selectable* Selectable::FindSelectableOnDown() const {
    return Explicit(navigation_.selectOnDown);
}

void Selectable::Select() {
    UISystem::Current().SetSelectedGameObject(&gameObject());
}

bool Selectable::IsSelected() const {
    // The selection is a game object, so controls sharing one object all read as selected
    // together.
    return UISystem::Current().currentSelectedGameObject() == &gameObject();
}

RectTransform& Selectable::rectTransform() const {
    return RectTransform::Ensure(gameObject());
}

void Selectable::OnPointerDown(const PointerEventData&) {}

void Selectable::OnCloned(const CloneMap& map) {
    RemapMembers(map, *this);
}

const char* Selectable::MemberIntoOriginal(const CloneMap& map) const {
    // The qualifier is needed: the unqualified name would find this member and hide the namespace
    // function.
    return engine::MemberIntoOriginal(map, *this);
}

}  // namespace engine
