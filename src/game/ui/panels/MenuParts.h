#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/ui/UIPanelBase.h"

namespace splurge::menuparts {

// Parts of the menu panels (pause, settings, statistics), in canvas units of the 1920 × 1080 layout.

// The one dialog look of the game: an opaque rounded face over the dimmed screen.
constexpr engine::Color kDialog{0.12f, 0.13f, 0.18f, 1};
constexpr engine::Color kBackdrop{0, 0, 0, 0.55f};
constexpr float kDialogCorner = 36;

// A modal panel template: a dimmed full-screen background that takes the pointer and a centred
// dialog of `size` (at most 1040 units a side, so that it fits the narrowest canvas), animated by
// the panel's CenterScale tweens. Returns the dialog.
engine::GameObject& ModalDialog(engine::GameObject& root, UIPanelBase& panel, engine::Vector2 size);

}  // namespace splurge::menuparts
