#include "game/ui/PausePanel.h"

#include "game/flow/PauseMenu.h"

namespace splurge {

void PausePanel::Show(bool isFirstOpen, const std::vector<std::any>& args) {
    UIPanelBase::Show(isFirstOpen, args);
    ShowTween(ShowTweenType::CenterScale);
}

void PausePanel::Close() {
    CloseTween(ShowTweenType::CenterScale, true);
}

void PausePanel::OnClickResume() {
    if (PauseMenu::instance) PauseMenu::instance->Resume();
}

void PausePanel::OnClickSettings() {
    if (PauseMenu::instance) PauseMenu::instance->OpenSettings();
}

void PausePanel::OnClickHome() {
    if (PauseMenu::instance) PauseMenu::instance->Home();
}

void PausePanel::OnClickQuit() {
    if (PauseMenu::instance) PauseMenu::instance->Quit();
}

}  // namespace splurge
