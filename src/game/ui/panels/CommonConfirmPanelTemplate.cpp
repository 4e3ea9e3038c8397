#include "game/ui/panels/CommonConfirmPanelTemplate.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "game/ui/ButtonSetting.h"
#include "game/ui/CommonConfirmPanel.h"
#include "game/ui/panels/UiParts.h"

namespace splurge {
namespace {

using namespace uiparts;

// A button of the row; `glyph` is the picture-like sign of the tick and the cross, which carry no label.
ButtonSetting& RowButton(GameContext& context, engine::GameObject& row, const char* name, engine::Color color,
                         const char* glyph, ButtonSetting::ButtonAudioType audio) {
    engine::GameObject& object = Child(row, name);
    Centered(object, {0, 0}, {glyph ? 120.0f : 200.0f, 110});
    Fill(object, color, true);
    auto& button = object.AddComponent<engine::Button>();
    auto& setting = object.AddComponent<ButtonSetting>(context);
    setting.button = button;
    setting.buttonAudioType = audio;
    engine::GameObject& label = Child(object, glyph ? "Sign" : "Label");
    Stretch(label);
    engine::Text& text = Label(label, glyph ? glyph : "", glyph ? 64 : 40, engine::TextAnchor::MiddleCenter);
    if (!glyph) setting.text = text;
    button.onClick().AddListener(setting, &ButtonSetting::OnClick);
    return setting;
}

}  // namespace

engine::GameObject& BuildCommonConfirmPanel(engine::Scene& scene, GameContext& context) {
    using Audio = ButtonSetting::ButtonAudioType;
    engine::GameObject& root = scene.CreateTemplate("CommonConfirmPanel");
    Stretch(root);
    engine::Image& dim = Fill(root, {0, 0, 0, 0.55f}, true);  // takes the pointer: the dialog is modal
    auto& group = root.AddComponent<engine::CanvasGroup>();
    auto& panel = root.AddComponent<CommonConfirmPanel>(context);
    panel.backGroundForTween = dim;
    panel.canvasGroupForTween = group;

    engine::GameObject& dialog = Child(root, "Dialog");
    panel.contentForTween = Centered(dialog, {0, 0}, {1300, 600});
    Fill(dialog, {0.15f, 0.17f, 0.22f, 0.97f}, true);

    engine::GameObject& message = Child(dialog, "Message");
    Centered(message, {0, 80}, {1180, 320});
    panel.text = Label(message, "", 48, engine::TextAnchor::MiddleCenter);

    engine::GameObject& row = Child(dialog, "Buttons");
    Centered(row, {0, -190}, {1240, 130});
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(24);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);

    panel.wrongButton = RowButton(context, row, "WrongButton", kGrey, "×", Audio::close);
    panel.blueButton1 = RowButton(context, row, "BlueButton1", kBlue, nullptr, Audio::common);
    panel.blueButton2 = RowButton(context, row, "BlueButton2", kBlue, nullptr, Audio::common);
    panel.redButton1 = RowButton(context, row, "RedButton1", kRed, nullptr, Audio::common);
    panel.redButton2 = RowButton(context, row, "RedButton2", kRed, nullptr, Audio::common);
    panel.rightButton = RowButton(context, row, "RightButton", kGreen, "√", Audio::common);
    return root;
}

}  // namespace splurge
