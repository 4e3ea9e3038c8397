#include "game/ui/panels/UiParts.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "game/lang/MutilangText.h"
#include "game/ui/ButtonSetting.h"

namespace splurge::uiparts {
namespace {

constexpr int kMinLabelSize = 20;

}  // namespace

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

engine::Text& Translated(engine::GameObject& object, const char* key, int fontSize,
                         engine::TextAnchor alignment, engine::Color color) {
    engine::Text& text = Label(object, key, fontSize, alignment);
    text.SetColor(color);
    auto& translation = object.AddComponent<MutilangText>();
    translation.Text = text;
    translation.Key = key;
    return text;
}

engine::Button& AddButton(engine::GameObject& parent, const char* name, const char* key, engine::Color color,
                          engine::Vector2 position, engine::Vector2 size, int fontSize,
                          engine::Text** label) {
    engine::GameObject& object = Child(parent, name);
    Centered(object, position, size);
    Fill(object, color, true).SetCornerRadius(18);
    auto& button = object.AddComponent<engine::Button>();
    auto& setting = object.AddComponent<ButtonSetting>();
    setting.button = button;
    button.onClick().AddListener(setting, &ButtonSetting::OnClick);
    engine::GameObject& text = Child(object, "Label");
    Stretch(text);
    engine::Text& shown = key ? Translated(text, key, fontSize, engine::TextAnchor::MiddleCenter)
                              : Label(text, "", fontSize, engine::TextAnchor::MiddleCenter);
    // A longer translation shrinks to the button instead of running past it.
    shown.SetBestFit(true, std::min(fontSize, kMinLabelSize));
    setting.text = shown;
    if (label) *label = &shown;
    return button;
}

}  // namespace splurge::uiparts
