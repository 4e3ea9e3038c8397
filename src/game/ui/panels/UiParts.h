#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/UIBuild.h"

namespace splurge {
class GameContext;
}

namespace splurge::uiparts {

// The game's steps for building interface templates and scene panels in code, in canvas units of
// the 1920 × 1080 layout, beside the engine's own.
using engine::uibuild::Area;
using engine::uibuild::At;
using engine::uibuild::Centered;
using engine::uibuild::Child;
using engine::uibuild::Fill;
using engine::uibuild::Label;
using engine::uibuild::Pinned;
using engine::uibuild::Stretch;
using engine::uibuild::Tall;

// The panels' common colours.
constexpr engine::Color kGold{1.0f, 0.82f, 0.3f};
constexpr engine::Color kGreen{0.2f, 0.66f, 0.36f};
constexpr engine::Color kBlue{0.22f, 0.45f, 0.82f};
constexpr engine::Color kGrey{0.42f, 0.44f, 0.5f};
constexpr engine::Color kRed{0.86f, 0.27f, 0.2f};
constexpr engine::Color kPaleText{0.8f, 0.82f, 0.88f};
constexpr engine::Color kCard{0.1f, 0.11f, 0.15f, 0.94f};  // the scene panels' cards

// A label whose text is the language table's translation of `key`, and follows the language.
engine::Text& Translated(GameContext& context, engine::GameObject& object, const char* key, int fontSize,
                         engine::TextAnchor alignment, engine::Color color = engine::Color::white());
// A coloured button with the common click sound and a translated label (or, with key null, a label
// the caller fills in: returned through `label`).
engine::Button& AddButton(GameContext& context, engine::GameObject& parent, const char* name, const char* key,
                          engine::Color color, engine::Vector2 position, engine::Vector2 size,
                          int fontSize = 44, engine::Text** label = nullptr);

}  // namespace splurge::uiparts
