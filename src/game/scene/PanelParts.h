#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace splurge::panelparts {

// The scene panels' colours and the steps they are built with, in canvas units of the 1920 × 1080
// layout.
constexpr engine::Color kCard{0.1f, 0.11f, 0.15f, 0.88f};
constexpr engine::Color kGold{1.0f, 0.82f, 0.3f};
constexpr engine::Color kGreen{0.2f, 0.66f, 0.36f};
constexpr engine::Color kBlue{0.22f, 0.45f, 0.82f};
constexpr engine::Color kGrey{0.42f, 0.44f, 0.5f};
constexpr engine::Color kRed{0.86f, 0.27f, 0.2f};
constexpr engine::Color kPaleText{0.8f, 0.82f, 0.88f};

// A rectangle anchored at `anchor` with the same pivot, `position` away from it.
engine::RectTransform& Pinned(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 position,
                              engine::Vector2 size);
// A label whose text is the language table's translation of `key`.
engine::Text& Translated(engine::GameObject& object, const char* key, int fontSize,
                         engine::TextAnchor alignment, engine::Color color = engine::Color::white());
// A coloured button with a translated label and the common click sound.
engine::Button& AddButton(engine::GameObject& parent, const char* name, const char* key, engine::Color color,
                          engine::Vector2 position, engine::Vector2 size, int fontSize = 44);

}  // namespace splurge::panelparts
