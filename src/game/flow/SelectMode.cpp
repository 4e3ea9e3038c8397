/*
 * Slides the panel's halves in and out while fading the whole, and passes the player's choice to
 * the game manager. Show records the rest places once, and both directions measure their travel
 * from them. Each first stops the running tweens, as Close switches the object off only when its
 * slide ends.
 */
#include "game/flow/SelectMode.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UITweens.h"
#include "game/context/GameContext.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIManager.h"

namespace splurge {
namespace {

constexpr float kSlide = 300;  // how far the halves travel, in canvas units

}  // namespace

void SelectMode::Show() {
    if (!leftMode || !rightMode || !canvasGroup) return;
    // Later shows would find the halves where a close left them, 300 units out, and the rest
    // places would drift by that much each time.
    if (!alreadyShow) {
        alreadyShow = true;
        leftPos = leftMode->anchoredPosition().x;
        rightPos = rightMode->anchoredPosition().x;
    }
    StopTweens();
    gameObject().SetActive(true);
    leftMode->SetAnchoredPosition({leftPos - kSlide, 0});
    rightMode->SetAnchoredPosition({rightPos + kSlide, 0});
    engine::UITweens::AnchorPosX(*leftMode, leftPos, 0.5f).SetRealtime();
    engine::UITweens::AnchorPosX(*rightMode, rightPos, 0.5f).SetRealtime();
    canvasGroup->SetAlpha(0);
    // Undoes the lock that Close puts on the panel.
    canvasGroup->SetInteractable(true);
    engine::UITweens::Fade(*canvasGroup, 1, 0.1f).SetRealtime();
}

void SelectMode::Close() {
    if (!leftMode || !rightMode || !canvasGroup) return;
    StopTweens();
    // A closing panel takes no second choice: a quick second click would enter both modes.
    canvasGroup->SetInteractable(false);
    engine::UITweens::Fade(*canvasGroup, 0, 0.2f);
    engine::UITweens::AnchorPos(*leftMode, {leftPos - kSlide, 0}, 0.2f).SetRealtime();
    engine::Handle<SelectMode> self(this);
    engine::UITweens::AnchorPos(*rightMode, {rightPos + kSlide, 0}, 0.2f).SetRealtime().OnComplete([self] {
        if (self) self->gameObject().SetActive(false);
    });
}

void SelectMode::Select(int index) {
    // The mode is entered while the panel is still up; the panel then closes even without a game
    // manager.
    if (gameManager) gameManager->EnterGameMode(index);
    Close();
}

void SelectMode::ShowPanel(const std::string& name) {
    if (UIManager* ui = context_->uiManager.get()) ui->ShowUIPanel(name, nullptr, {});
}

void SelectMode::StopTweens() {
    engine::TweenManager& tweens = engine::TweenManager::Current();
    // Callers have already checked that all three handles are set.
    tweens.Kill(*leftMode);
    tweens.Kill(*rightMode);
    tweens.Kill(*canvasGroup);
}

}  // namespace splurge
