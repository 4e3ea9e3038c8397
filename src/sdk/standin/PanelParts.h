#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdk::parts {

// The few steps the stand-ins' own screens are built from, in canvas units of the 1920 × 1080
// reference layout, with the look of the game's dialogs (a dimmed screen, an opaque rounded face,
// rounded buttons), each at most 1040 units a side so that it fits the narrowest canvas. The
// screens sit on a canvas of their own above the game's.

// A root object with a canvas drawn above every canvas of the game.
engine::GameObject& OverlayCanvas(const std::string& name);
engine::GameObject& Child(engine::GameObject& parent, std::string name);
engine::RectTransform& Stretch(engine::GameObject& object);
engine::RectTransform& Centered(engine::GameObject& object, engine::Vector2 position, engine::Vector2 size);
// A rectangle whose pivot is its corner `corner`, `position` away from the parent's same corner.
engine::RectTransform& Cornered(engine::GameObject& object, engine::Vector2 corner, engine::Vector2 position,
                                engine::Vector2 size);
// A coloured rectangle that takes the pointer (screens of the stand-ins are modal), its corners
// rounded by `cornerRadius` units.
void Fill(engine::GameObject& object, engine::Color color, float cornerRadius = 0);
// A modal dialog of `size` in the middle of the dimmed `root`.
engine::GameObject& Dialog(engine::GameObject& root, engine::Vector2 size);
engine::Text& Label(engine::GameObject& parent, std::string name, std::string text, int fontSize,
                    engine::Vector2 position, engine::Vector2 size);
engine::Button& AddButton(engine::GameObject& parent, std::string name, std::string label,
                          engine::Vector2 position);
// A one-line field with a grey hint shown while it is empty.
engine::InputField& AddInputField(engine::GameObject& parent, std::string name, std::string hint,
                                  engine::Vector2 position);

}  // namespace sdk::parts
