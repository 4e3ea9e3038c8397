#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/AdaptiveRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

// Small steps for building interfaces in code (templates or the scene), in canvas units of the
// reference layout.
namespace engine::uibuild {

// A child object of `parent`.
GameObject& Child(GameObject& parent, std::string name);
// Fills the parent's rectangle.
RectTransform& Stretch(GameObject& object);
// A rectangle of `size` whose pivot sits `position` away from the parent's centre.
RectTransform& Centered(GameObject& object, Vector2 position, Vector2 size);
// A rectangle anchored at `anchor` with the same pivot, `position` away from it.
RectTransform& Pinned(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size);
// Placements for a tall (portrait) screen, in canvas units of the canvas there (AdaptiveRect).
// A rectangle of `size` whose pivot sits at `pivot` of itself, `position` away from `anchor`.
RectPlacement At(Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size);
// The part of the parent between the anchors.
RectPlacement Area(Vector2 anchorMin, Vector2 anchorMax);
// The rectangle takes `tall` on a tall screen and keeps its current placement elsewhere.
AdaptiveRect& Tall(RectTransform& rect, const RectPlacement& tall);
// A plain coloured rectangle; decoration does not take the pointer unless asked to.
Image& Fill(GameObject& object, Color color, bool takesPointer = false);
// A white label that never takes the pointer.
Text& Label(GameObject& object, std::string text, int fontSize, TextAnchor alignment);
// A root object with a canvas drawn in `sortOrder` (above the canvases of lower orders).
GameObject& OverlayCanvas(Scene& scene, std::string name, int sortOrder);

}  // namespace engine::uibuild
