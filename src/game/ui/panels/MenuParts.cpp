#include "game/ui/panels/MenuParts.h"

#include "engine/ui/CanvasGroup.h"
#include "game/lang/MutilangText.h"
#include "game/ui/ButtonSetting.h"
#include "game/ui/panels/UiParts.h"

namespace splurge::menuparts {

using namespace uiparts;

engine::GameObject& ModalDialog(engine::GameObject& root, UIPanelBase& panel, engine::Vector2 size) {
    Stretch(root);
    Fill(root, {0, 0, 0, 0.55f}, true);
    panel.canvasGroupForTween = root.AddComponent<engine::CanvasGroup>();
    engine::GameObject& dialog = Child(root, "Dialog");
    panel.contentForTween = Centered(dialog, {0, 0}, size);
    Fill(dialog, kDialog, true).SetCornerRadius(36);
    return dialog;
}

engine::Text& TranslatedLabel(engine::GameObject& object, const char* key, int fontSize,
                              engine::TextAnchor alignment, engine::Color color) {
    engine::Text& text = Label(object, key, fontSize, alignment);
    text.SetColor(color);
    auto& translation = object.AddComponent<MutilangText>();
    translation.Text = text;
    translation.Key = key;
    return text;
}

engine::Button& MenuButton(engine::GameObject& parent, const char* name, const char* key, engine::Color color,
                           engine::Vector2 position, engine::Vector2 size, engine::Text** label) {
    engine::GameObject& object = Child(parent, name);
    Centered(object, position, size);
    Fill(object, color, true).SetCornerRadius(18);
    auto& button = object.AddComponent<engine::Button>();
    auto& setting = object.AddComponent<ButtonSetting>();
    setting.button = button;
    button.onClick().AddListener(setting, &ButtonSetting::OnClick);
    engine::GameObject& text = Child(object, "Label");
    Stretch(text);
    engine::Text& shown = key ? TranslatedLabel(text, key, 44, engine::TextAnchor::MiddleCenter)
                              : Label(text, "", 44, engine::TextAnchor::MiddleCenter);
    setting.text = shown;
    if (label) *label = &shown;
    return button;
}

}  // namespace splurge::menuparts
