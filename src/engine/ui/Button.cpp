#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) onClick_.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

void Button::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    onClick_.Remap(map);
}

}  // namespace engine
