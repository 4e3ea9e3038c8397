#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace splurge::uiparts {

// Small steps for building interface templates in code, in canvas units of the 1920 × 1080 layout.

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

}  // namespace splurge::uiparts
