#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"

namespace sdk::parts {

// The stand-ins' own screens, built from the engine's steps in canvas units of the 1920 × 1080
// reference layout, with the look of the game's dialogs (a dimmed screen, an opaque rounded face,
// rounded buttons), each at most 1040 units a side so that it fits the narrowest canvas. The
// screens sit on a canvas of their own above the game's and are modal: every coloured rectangle
// takes the pointer.
using engine::uibuild::Centered;
using engine::uibuild::Child;
using engine::uibuild::Stretch;

constexpr int kOverlayOrder = 1000;  // above every canvas of the game

inline engine::GameObject& OverlayCanvas(const std::string& name) {
    return engine::uibuild::OverlayCanvas(engine::Scene::Current(), name, kOverlayOrder);
}
// A rectangle whose pivot is its corner `corner`, `position` away from the parent's same corner.
inline engine::RectTransform& Cornered(engine::GameObject& object, engine::Vector2 corner,
                                       engine::Vector2 position, engine::Vector2 size) {
    return engine::uibuild::Pinned(object, corner, position, size);
}
// A coloured rectangle, its corners rounded by `cornerRadius` units.
inline void Fill(engine::GameObject& object, engine::Color color, float cornerRadius = 0) {
    engine::uibuild::Fill(object, color, true).SetCornerRadius(cornerRadius);
}
// A modal dialog of `size` in the middle of the dimmed `root`.
engine::GameObject& Dialog(engine::GameObject& root, engine::Vector2 size);
// A centred label in a child object of its own.
engine::Text& Label(engine::GameObject& parent, std::string name, std::string text, int fontSize,
                    engine::Vector2 position, engine::Vector2 size);
engine::Button& AddButton(engine::GameObject& parent, std::string name, std::string label,
                          engine::Vector2 position);
// A one-line field with a grey hint shown while it is empty.
engine::InputField& AddInputField(engine::GameObject& parent, std::string name, std::string hint,
                                  engine::Vector2 position);

}  // namespace sdk::parts
