#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace splurge::uiparts {

// Small steps for building interface templates in code, in canvas units of the 1920 × 1080 layout.

// The panels' common colours.
constexpr engine::Color kGold{1.0f, 0.82f, 0.3f};
constexpr engine::Color kGreen{0.2f, 0.66f, 0.36f};
constexpr engine::Color kBlue{0.22f, 0.45f, 0.82f};
constexpr engine::Color kGrey{0.42f, 0.44f, 0.5f};
constexpr engine::Color kRed{0.86f, 0.27f, 0.2f};
constexpr engine::Color kPaleText{0.8f, 0.82f, 0.88f};

// A child object of `parent` (in the scene or in a template).
engine::GameObject& Child(engine::GameObject& parent, std::string name);
// Fills the parent's rectangle.
engine::RectTransform& Stretch(engine::GameObject& object);
// A rectangle of `size` whose pivot sits `position` away from the parent's centre.
engine::RectTransform& Centered(engine::GameObject& object, engine::Vector2 position, engine::Vector2 size);
// A plain coloured rectangle; decoration does not take the pointer unless asked to.
engine::Image& Fill(engine::GameObject& object, engine::Color color, bool takesPointer = false);
// A label that never takes the pointer.
engine::Text& Label(engine::GameObject& object, std::string text, int fontSize, engine::TextAnchor alignment);
// A label whose text is the language table's translation of `key`, and follows the language.
engine::Text& Translated(engine::GameObject& object, const char* key, int fontSize,
                         engine::TextAnchor alignment, engine::Color color = engine::Color::white());
// A coloured button with the common click sound and a translated label (or, with key null, a label
// the caller fills in: returned through `label`).
engine::Button& AddButton(engine::GameObject& parent, const char* name, const char* key, engine::Color color,
                          engine::Vector2 position, engine::Vector2 size, int fontSize = 44,
                          engine::Text** label = nullptr);

}  // namespace splurge::uiparts
