#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/ui/UIPanelBase.h"

namespace splurge::menuparts {

// Parts of the menu panels (pause, settings, statistics), in canvas units of the 1920 × 1080 layout.

constexpr engine::Color kDialog{0.12f, 0.13f, 0.18f, 0.97f};
constexpr engine::Color kGold{1.0f, 0.82f, 0.3f};
constexpr engine::Color kGreen{0.2f, 0.66f, 0.36f};
constexpr engine::Color kBlue{0.22f, 0.45f, 0.82f};
constexpr engine::Color kGrey{0.42f, 0.44f, 0.5f};
constexpr engine::Color kRed{0.86f, 0.27f, 0.2f};
constexpr engine::Color kPaleText{0.8f, 0.82f, 0.88f};

// A modal panel template: a dimmed full-screen background that takes the pointer and a centred
// dialog of `size`, animated by the panel's CenterScale tweens. Returns the dialog.
engine::GameObject& ModalDialog(engine::GameObject& root, UIPanelBase& panel, engine::Vector2 size);
// A label whose text is the language table's translation of `key`, and follows the language.
engine::Text& TranslatedLabel(engine::GameObject& object, const char* key, int fontSize,
                              engine::TextAnchor alignment, engine::Color color = engine::Color::white());
// A button with the common click sound and a translated label (or, with key null, a label the
// caller fills in: returned through `label`).
engine::Button& MenuButton(engine::GameObject& parent, const char* name, const char* key, engine::Color color,
                           engine::Vector2 position, engine::Vector2 size, engine::Text** label = nullptr);

}  // namespace splurge::menuparts
