#include "game/scene/PanelParts.h"

#include "game/lang/MutilangText.h"
#include "game/ui/ButtonSetting.h"
#include "game/ui/panels/UiParts.h"

namespace splurge::panelparts {

using namespace uiparts;

engine::RectTransform& Pinned(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 position,
                              engine::Vector2 size) {
    auto& rect = engine::RectTransform::Ensure(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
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
                          engine::Vector2 position, engine::Vector2 size, int fontSize) {
    engine::GameObject& object = Child(parent, name);
    Centered(object, position, size);
    Fill(object, color, true).SetCornerRadius(18);
    auto& button = object.AddComponent<engine::Button>();
    auto& setting = object.AddComponent<ButtonSetting>();
    setting.button = button;
    button.onClick().AddListener(setting, &ButtonSetting::OnClick);
    engine::GameObject& label = Child(object, "Label");
    Stretch(label);
    setting.text = Translated(label, key, fontSize, engine::TextAnchor::MiddleCenter);
    return button;
}

}  // namespace splurge::panelparts
