#include "game/ui/panels/UiParts.h"

#include "engine/core/Scene.h"

namespace splurge::uiparts {

engine::GameObject& Child(engine::GameObject& parent, std::string name) {
    return parent.scene().CreateGameObject(std::move(name), &parent.transform());
}

engine::RectTransform& Stretch(engine::GameObject& object) {
    engine::RectTransform& rect = engine::RectTransform::Ensure(object);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});
    return rect;
}

engine::RectTransform& Centered(engine::GameObject& object, engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform& rect = engine::RectTransform::Ensure(object);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

engine::Image& Fill(engine::GameObject& object, engine::Color color, bool takesPointer) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(takesPointer);
    return image;
}

engine::Text& Label(engine::GameObject& object, std::string text, int fontSize,
                    engine::TextAnchor alignment) {
    auto& label = object.AddComponent<engine::Text>(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetColor(engine::Color::white());
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace splurge::uiparts
