/*
 * Runs a reusable confirm dialog whose buttons are set up anew for each use. Show must come first:
 * it hides all six buttons and resets their listeners, after which the caller opens the ones it
 * needs through OpenButton, giving each a label and an action. Opening a button also relinks left
 * and right navigation in the button row. Calling OpenButton before Show would lose both the
 * visibility and the action.
 */
#include "game/ui/CommonConfirmPanel.h"

#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ui/PanelArgs.h"

namespace splurge {

void CommonConfirmPanel::Show(bool, const std::vector<std::any>& args) {
    // The caller's flag is ignored: the base gets false whatever was passed.
    UIPanelBase::Show(false, args);
    if (text) text->SetText(TextArg(args, 0).value_or(""));
    for (ButtonSetting* setting : Buttons()) {
        if (!setting) continue;
        setting->gameObject().SetActive(false);
        if (engine::Button* button = setting->button.get()) {
            engine::UIEvent<>& clicks = button->onClick();
            // The same button objects serve every show, so actions left from an earlier one would
            // run again without this.
            clicks.RemoveAllListeners();
            // The click sound is the template's own wiring, not one of the actions that a show
            // replaces, so it is put back first.
            clicks.AddListener(*setting, &ButtonSetting::OnClick);
            // Added here for each button, so one opened without an action of its own still closes
            // the dialog.
            clicks.AddListener(*this, &CommonConfirmPanel::Close);
            // Which button the back key presses is the caller's choice too.
            button->SetCancel(false);
        }
        setting->InitSetting();
    }
    ShowTween(ShowTweenType::CenterScale);
}

ButtonSetting* CommonConfirmPanel::OpenButton(ButtonType buttonType, const std::string& buttonText,
                                              std::function<void()> addListener) {
    ButtonSetting* opened = nullptr;
    bool labelled = false;
    switch (buttonType) {
        case ButtonType::BlueButton1:
            opened = blueButton1.get();
            labelled = true;
            break;
        case ButtonType::BlueButton2:
            opened = blueButton2.get();
            labelled = true;
            break;
        case ButtonType::RedButton1:
            opened = redButton1.get();
            labelled = true;
            break;
        case ButtonType::RedButton2:
            opened = redButton2.get();
            labelled = true;
            break;
        case ButtonType::RightButton:
            opened = rightButton.get();
            // The right and wrong buttons leave labelled false, so buttonText is ignored for them.
            break;
        case ButtonType::WrongButton:
            opened = wrongButton.get();
            break;
        default:
            engine::Log::Error("缺少对应的buttonType!");
            break;
    }
    // Null for an unknown type or an unset handle; the caller then gets null back and must check
    // it before use.
    if (opened) {
        opened->gameObject().SetActive(true);
        if (labelled && opened->text) opened->text->SetText(buttonText);
        // Listeners add up within one show: opening the same button twice with an action registers
        // both.
        if (addListener && opened->button) opened->button->onClick().AddListener(std::move(addListener));
    }
    RefreshNavigation();
    return opened;
}

void CommonConfirmPanel::Close() {
    CloseTween(ShowTweenType::CenterScale, true);
}

std::array<ButtonSetting*, 6> CommonConfirmPanel::Buttons() const {
    return {blueButton1.get(), blueButton2.get(), redButton1.get(),
            redButton2.get(),  rightButton.get(), wrongButton.get()};
}

void CommonConfirmPanel::RefreshNavigation() {
    if (!redButton1) return;
    // The row is whatever object holds redButton1; a button under another parent takes no part in
    // the links.
    engine::Transform* row = redButton1->transform().parent();
    if (!row) return;
    std::vector<engine::Button*> shown;
    for (const auto& child : row->gameObject().children())
        if (child->activeSelf())
            if (auto* button = child->GetComponent<engine::Button>()) shown.push_back(button);
    // A single button has no neighbour to link to.
    if (shown.size() < 2) return;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        engine::Navigation nav = shown[i]->navigation();
        nav.mode = engine::Navigation::Mode::Explicit;
        // Neighbours follow child order: with three buttons shown, the middle one is linked both
        // ways, the first only to its right and the last only to its left.
        if (i > 0) nav.selectOnLeft = shown[i - 1];
        if (i + 1 < shown.size()) nav.selectOnRight = shown[i + 1];
        shown[i]->SetNavigation(nav);
    }
}

}  // namespace splurge
