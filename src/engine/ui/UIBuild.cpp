/*
 * Assembles UI objects from small steps: create an object, place its rectangle, then add a
 * graphic. The placing functions go through RectTransform::Ensure, so they also work on objects
 * that have no RectTransform yet. At and Area only describe a placement, which Tall hands to
 * AdaptiveRect.
 */
#include "engine/ui/UIBuild.h"

#include "engine/ui/Canvas.h"

namespace engine::uibuild {

GameObject& Child(GameObject& parent, std::string name) {
    return parent.scene().CreateGameObject(std::move(name), &parent.transform());
}

RectTransform& Stretch(GameObject& object) {
    RectTransform& rect = RectTransform::Ensure(object);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetAnchoredPosition({0, 0});
    // Zero means no size beyond the anchors' span, which is the whole parent here. The pivot is
    // left as it was.
    rect.SetSizeDelta({0, 0});
    return rect;
}

RectTransform& Centered(GameObject& object, Vector2 position, Vector2 size) {
    RectTransform& rect = RectTransform::Ensure(object);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    // The anchors coincide and span nothing, so the size delta is the full size.
    rect.SetSizeDelta(size);
    return rect;
}

RectTransform& Pinned(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& rect = RectTransform::Ensure(object);
    rect.SetAnchors(anchor, anchor);
    // Sharing the point makes offsets run from matching corners: anchor (1, 1) with position (-10,
    // -10) leaves the upper-right corner 10 units inside the parent's.
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

RectPlacement At(Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    return {anchor, anchor, pivot, position, size};
}

RectPlacement Area(Vector2 anchorMin, Vector2 anchorMax) {
    // With zero position and size the area follows the anchors alone, growing and shrinking with
    // the parent.
    return {anchorMin, anchorMax, {0.5f, 0.5f}, {0, 0}, {0, 0}};
}

AdaptiveRect& Tall(RectTransform& rect, const RectPlacement& tall) {
    return AdaptiveRect::Add(rect, tall);
}

Image& Fill(GameObject& object, Color color, bool takesPointer) {
    auto& image = object.AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(takesPointer);
    return image;
}

Text& Label(GameObject& object, std::string text, int fontSize, TextAnchor alignment) {
    auto& label = object.AddComponent<Text>(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetColor(Color::white());
    label.SetRaycastTarget(false);
    return label;
}

GameObject& OverlayCanvas(Scene& scene, std::string name, int sortOrder) {
    GameObject& root = scene.CreateGameObject(std::move(name));
    root.AddComponent<Canvas>().SetSortOrder(sortOrder);
    // Gives the root a RectTransform at once, whether or not a caller places it later.
    RectTransform::Ensure(root);
    return root;
}

}  // namespace engine::uibuild
