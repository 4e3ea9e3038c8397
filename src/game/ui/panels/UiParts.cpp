/*
 * Builds translated labels and clickable buttons for panels made in code. AddButton assembles the
 * background, click handling and a child label, and goes through Translated for the label when it
 * has a key. No state is kept between calls.
 */
#include "game/ui/panels/UiParts.h"

#include <algorithm>

#include "game/context/GameContext.h"
#include "game/lang/MutilangText.h"
#include "game/ui/ButtonSetting.h"

namespace splurge::uiparts {
namespace {

// Lower limit for best-fit labels: one built at 44 may shrink to 20, while one built at 16 has 16
// as its minimum.
constexpr int kMinLabelSize = 20;

}  // namespace

engine::Text& Translated(GameContext& context, engine::GameObject& object, const char* key, int fontSize,
                         engine::TextAnchor alignment, engine::Color color) {
    // The raw key is the label's first text; the component added below receives both label and key
    // to translate it.
    engine::Text& text = Label(object, key, fontSize, alignment);
    text.SetColor(color);
    auto& translation = object.AddComponent<MutilangText>(*context.lang);
    translation.Text = text;
    translation.Key = key;
    return text;
}

engine::Button& AddButton(GameContext& context, engine::GameObject& parent, const char* name, const char* key,
                          engine::Color color, engine::Vector2 position, engine::Vector2 size, int fontSize,
                          engine::Text** label) {
    engine::GameObject& object = Child(parent, name);
    Centered(object, position, size);
    Fill(object, color, true).SetCornerRadius(18);
    auto& button = object.AddComponent<engine::Button>();
    auto& setting = object.AddComponent<ButtonSetting>(context);
    setting.button = button;
    button.onClick().AddListener(setting, &ButtonSetting::OnClick);
    engine::GameObject& text = Child(object, "Label");
    // Stretching over the button makes the button's own size the limit for best fit.
    Stretch(text);
    engine::Text& shown = key ? Translated(context, text, key, fontSize, engine::TextAnchor::MiddleCenter)
                              : Label(text, "", fontSize, engine::TextAnchor::MiddleCenter);
    // A longer translation shrinks to the button instead of running past it.
    shown.SetBestFit(true, std::min(fontSize, kMinLabelSize));
    setting.text = shown;
    if (label) *label = &shown;
    return button;
}

}  // namespace splurge::uiparts
