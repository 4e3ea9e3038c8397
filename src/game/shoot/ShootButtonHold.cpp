#include "game/shoot/ShootButtonHold.h"

#include "engine/core/CloneMap.h"
#include "game/shoot/ShootMode.h"

namespace splurge {

void ShootButtonHold::OnPointerDown(const engine::PointerEventData&) {
    if (mode) mode->ShootButtonDown();
}

void ShootButtonHold::OnPointerUp(const engine::PointerEventData&) {
    if (mode) mode->ShootButtonUp();
}

// A control that goes away under a held finger gets no release: the fire stops with it.
void ShootButtonHold::OnDisable() {
    if (mode) mode->ShootButtonUp();
}

void ShootButtonHold::OnCloned(const engine::CloneMap& map) {
    map.Remap(mode);
}

}  // namespace splurge
