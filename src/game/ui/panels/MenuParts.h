#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/ui/UIPanelBase.h"

namespace splurge::menuparts {

// Parts of the menu panels (pause, settings, statistics), in canvas units of the 1920 × 1080 layout.

constexpr engine::Color kDialog{0.12f, 0.13f, 0.18f, 0.97f};

// A modal panel template: a dimmed full-screen background that takes the pointer and a centred
// dialog of `size`, animated by the panel's CenterScale tweens. Returns the dialog.
engine::GameObject& ModalDialog(engine::GameObject& root, UIPanelBase& panel, engine::Vector2 size);

}  // namespace splurge::menuparts
