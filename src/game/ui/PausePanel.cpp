/*
 * Plays the same centre-scale animation for opening and closing, with the base Show run first.
 */
#include "game/ui/PausePanel.h"

namespace splurge {

void PausePanel::Show(bool isFirstOpen, const std::vector<std::any>& args) {
    UIPanelBase::Show(isFirstOpen, args);
    ShowTween(ShowTweenType::CenterScale);
}

void PausePanel::Close() {
    CloseTween(ShowTweenType::CenterScale, true);
}

}  // namespace splurge
