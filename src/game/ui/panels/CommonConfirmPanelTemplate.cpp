/*
 * Builds the confirm dialog: a modal frame, a message and a row of six buttons, each stored in the
 * CommonConfirmPanel component. The message and the button labels start empty, whereas the tick
 * and the cross get fixed signs. RowButton does the shared wiring, so a click goes to the button's
 * own ButtonSetting, not straight to the panel.
 */
#include "game/ui/panels/CommonConfirmPanelTemplate.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "game/ui/ButtonSetting.h"
#include "game/ui/CommonConfirmPanel.h"
#include "game/ui/panels/MenuParts.h"
#include "game/ui/panels/UiParts.h"

namespace splurge {
namespace {

using namespace uiparts;

// A button of the row, rounded like every button of the game; `glyph` is the sign of the tick and
// the cross, which carry no label.
ButtonSetting& RowButton(GameContext& context, engine::GameObject& row, const char* name, engine::Color color,
                         const char* glyph, ButtonSetting::ButtonAudioType audio) {
    engine::GameObject& object = Child(row, name);
    Centered(object, {0, 0}, {glyph ? 200.0f : 220.0f, 110});
    Fill(object, color, true).SetCornerRadius(18);
    auto& button = object.AddComponent<engine::Button>();
    auto& setting = object.AddComponent<ButtonSetting>(context);
    setting.button = button;
    setting.buttonAudioType = audio;
    engine::GameObject& label = Child(object, glyph ? "Sign" : "Label");
    Stretch(label);
    engine::Text& text = Label(label, glyph ? glyph : "", glyph ? 72 : 40, engine::TextAnchor::MiddleCenter);
    // Only labelled buttons hand their text to the setting. For the tick and the cross
    // setting.text is not assigned here, so code that uses it has to allow for that.
    if (!glyph) {
        text.SetBestFit(true, 20);
        setting.text = text;
    }
    button.onClick().AddListener(setting, &ButtonSetting::OnClick);
    return setting;
}

}  // namespace

engine::GameObject& BuildCommonConfirmPanel(engine::Scene& scene, GameContext& context) {
    using Audio = ButtonSetting::ButtonAudioType;
    engine::GameObject& root = scene.CreateTemplate("CommonConfirmPanel");
    auto& panel = root.AddComponent<CommonConfirmPanel>(context);
    // The game's one dialog look; the backdrop takes the pointer: the dialog is modal.
    engine::GameObject& dialog = menuparts::ModalDialog(root, panel, {1000, 560});
    // Must follow ModalDialog, which puts the Image on the root. With it set, UpDownMove can fade
    // the backdrop as well; ModalDialog itself supplies only the canvas group and the content.
    panel.backGroundForTween = *root.GetComponent<engine::Image>();

    engine::GameObject& message = Child(dialog, "Message");
    Centered(message, {0, 70}, {900, 300});
    panel.text = Label(message, "", 48, engine::TextAnchor::MiddleCenter);
    panel.text->SetBestFit(true, 24);

    engine::GameObject& row = Child(dialog, "Buttons");
    // The width holds two signs and two labelled buttons exactly: 2 × 200 + 2 × 220 + 3 × 40 = 960
    // units.
    Centered(row, {0, -180}, {960, 130});
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(40);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);

    // The layout group places its children in creation order, so the order of these calls is the
    // order on screen.
    panel.wrongButton = RowButton(context, row, "WrongButton", kGrey, "×", Audio::close);
    panel.blueButton1 = RowButton(context, row, "BlueButton1", kBlue, nullptr, Audio::common);
    panel.blueButton2 = RowButton(context, row, "BlueButton2", kBlue, nullptr, Audio::common);
    panel.redButton1 = RowButton(context, row, "RedButton1", kRed, nullptr, Audio::common);
    panel.redButton2 = RowButton(context, row, "RedButton2", kRed, nullptr, Audio::common);
    panel.rightButton = RowButton(context, row, "RightButton", kGreen, "√", Audio::common);
    return root;
}

}  // namespace splurge
