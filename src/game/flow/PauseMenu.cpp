/*
 * Pauses and resumes a running game and tells the caller of the back key or pause button whether
 * the press was used up. The open state is the context's pauseMenuOpen: Pause sets it, while
 * Resume and Home do nothing unless it is set and clear it before closing the panels. The pause
 * panel's buttons lead back here through the actions that Pause hands it.
 */
#include "game/flow/PauseMenu.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/context/GameContext.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainUI.h"
#include "game/shoot/ShootMode.h"
#include "game/ui/PausePanel.h"
#include "game/ui/QuitConfirm.h"
#include "game/ui/UIManager.h"

namespace splurge {
namespace {

const std::string kPausePanel = "PausePanel";

}  // namespace

bool PauseMenu::paused() const {
    return context_->pauseMenuOpen;
}

bool PauseMenu::IsShown(const std::string& name) const {
    UIManager* ui = context_->uiManager.get();
    if (!ui) return false;
    auto found = ui->panelDic.find(name);
    // A name can be listed without a panel behind it, so the pointer is tested before the panel is
    // asked.
    return found != ui->panelDic.end() && found->second && found->second->IsOpen();
}

void PauseMenu::CloseIfShown(const std::string& name) {
    if (IsShown(name)) context_->uiManager->CloseUIByName(name);
}

bool PauseMenu::InGame() const {
    const GameManager* gm = gameManager.get();
    if (!gm) return false;
    // The chosen mode alone is not enough: its object must also be active, and a shooting game
    // that is over no longer counts.
    if (context_->gameMode == GameMode::Scatter) return gm->mainUI && gm->mainUI->gameObject().activeSelf();
    if (context_->gameMode == GameMode::Shoot)
        return gm->shootMode && gm->shootMode->gameObject().activeSelf() && !gm->shootMode->isGameOver;
    return false;
}

void PauseMenu::OnApplicationPause(bool paused) {
    // Only the loss of focus acts here; when it returns, the game stays paused until the player
    // resumes it.
    if (paused && context_->gameMode == GameMode::Shoot && context_->currentGameState == GameState::Gaming &&
        InGame())
        Pause();
}

bool PauseMenu::ConfirmationUp() const {
    const UIManager* ui = context_->uiManager.get();
    // Unlike in IsShown, the entry alone counts, so a confirmation that is not open yet already
    // holds the keys.
    return ui && ui->panelDic.contains("CommonConfirmPanel");
}

bool PauseMenu::OnBack() {
    // A confirmation up (a compliance notice; the quit question closes by its cross) keeps the key.
    if (ConfirmationUp()) return false;
    return OnPauseButton();
}

bool PauseMenu::OnPauseButton() {
    // A game neither pauses nor goes on under a confirmation (the quit question asked from the menu,
    // a compliance notice): it is answered first.
    if (ConfirmationUp() && (paused() || InGame())) return true;
    if (paused()) {
        Resume();
        return true;
    }
    if (context_->currentGameState != GameState::Gaming || !InGame()) return false;
    // The press counts as taken even during a video, so the caller does not go on to toggle the
    // game state.
    if (!context_->videoShowing) Pause();
    return true;
}

void PauseMenu::Pause() {
    UIManager* ui = context_->uiManager.get();
    // Checked before anything changes: a game paused without a UI manager would have no menu to
    // resume it from.
    if (paused() || !gameManager || !ui) return;
    context_->pauseMenuOpen = true;
    context_->ChangeGameState(GameState::Pause);
    engine::Handle<PauseMenu> self(this);
    ui->ShowUIPanel(kPausePanel, [self](UIPanelBase& shown) {
        auto* panel = dynamic_cast<PausePanel*>(&shown);
        if (!panel || !self) return;
        auto call = [self](void (PauseMenu::*action)()) {
            return [self, action] {
                if (self) (self.get()->*action)();
            };
        };
        // The four are matched by position, so their order must follow that of the panel's
        // actions.
        panel->actions = {call(&PauseMenu::Resume), call(&PauseMenu::OpenSettings), call(&PauseMenu::Home),
                          call(&PauseMenu::Quit)};
    });
}

void PauseMenu::Resume() {
    if (!paused()) return;
    context_->pauseMenuOpen = false;
    CloseIfShown("SettingsPanel");
    CloseIfShown(kPausePanel);
    context_->ChangeGameState(GameState::Gaming);
}

void PauseMenu::OpenSettings() {
    if (UIManager* ui = context_->uiManager.get()) ui->ShowUIPanel("SettingsPanel", nullptr, {});
}

void PauseMenu::Home() {
    if (!paused()) return;
    // Unlike Resume, this does not return to Gaming, since the game is being left.
    context_->pauseMenuOpen = false;
    CloseIfShown("SettingsPanel");
    CloseIfShown(kPausePanel);
    if (gameManager) gameManager->BackToModeSelection();
}

// Leaves pauseMenuOpen set, so the game stays paused while the question is open.
void PauseMenu::Quit() {
    if (quitConfirm) quitConfirm->Request();
}

}  // namespace splurge
