#include "sdk/standin/PanelParts.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace sdk::parts {

engine::GameObject& OverlayCanvas(const std::string& name) {
    engine::GameObject& root = engine::Scene::Current().CreateGameObject(name);
    root.AddComponent<engine::Canvas>().SetSortOrder(1000);
    engine::RectTransform::Ensure(root);
    return root;
}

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

engine::RectTransform& Cornered(engine::GameObject& object, engine::Vector2 corner, engine::Vector2 position,
                                engine::Vector2 size) {
    engine::RectTransform& rect = engine::RectTransform::Ensure(object);
    rect.SetAnchors(corner, corner);
    rect.SetPivot(corner);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

void Fill(engine::GameObject& object, engine::Color color, float cornerRadius) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetCornerRadius(cornerRadius);
}

engine::GameObject& Dialog(engine::GameObject& root, engine::Vector2 size) {
    Stretch(root);
    Fill(root, {0, 0, 0, 0.55f});
    engine::GameObject& dialog = Child(root, "Dialog");
    Centered(dialog, {0, 0}, size);
    Fill(dialog, {0.12f, 0.13f, 0.18f, 1}, 36);
    return dialog;
}

engine::Text& Label(engine::GameObject& parent, std::string name, std::string text, int fontSize,
                    engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& object = Child(parent, std::move(name));
    Centered(object, position, size);
    auto& label = object.AddComponent<engine::Text>(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(engine::Color::white());
    label.SetRaycastTarget(false);
    return label;
}

engine::Button& AddButton(engine::GameObject& parent, std::string name, std::string label,
                          engine::Vector2 position) {
    engine::GameObject& object = Child(parent, std::move(name));
    Centered(object, position, {260, 100});
    Fill(object, {0.22f, 0.45f, 0.82f}, 18);
    // The label fills the button, so that it follows a button placed and sized anew.
    Stretch(Label(object, "Label", std::move(label), 40, {0, 0}, {260, 100}).gameObject());
    return object.AddComponent<engine::Button>();
}

engine::InputField& AddInputField(engine::GameObject& parent, std::string name, std::string hint,
                                  engine::Vector2 position) {
    engine::GameObject& object = Child(parent, std::move(name));
    Centered(object, position, {700, 90});
    Fill(object, {0.95f, 0.95f, 0.97f}, 12);
    engine::Text& text = Label(object, "Text", "", 40, {0, 0}, {660, 90});
    text.SetColor(engine::Color::black());
    engine::Text& placeholder = Label(object, "Placeholder", std::move(hint), 40, {0, 0}, {660, 90});
    placeholder.SetColor({0.55f, 0.55f, 0.6f});
    auto& field = object.AddComponent<engine::InputField>();
    field.SetTextComponent(&text);
    field.SetPlaceholder(&placeholder);
    return field;
}

}  // namespace sdk::parts
