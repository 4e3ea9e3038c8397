#include "game/flow/PauseMenu.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainUI.h"
#include "game/services/ADManagerBase.h"
#include "game/shoot/ShootMode.h"
#include "game/ui/QuitConfirm.h"
#include "game/ui/UIManager.h"

namespace splurge {
namespace {

const std::string kPausePanel = "PausePanel";

bool IsShown(const std::string& name) {
    UIManager* ui = UIManager::instance;
    if (!ui) return false;
    auto found = ui->panelDic.find(name);
    return found != ui->panelDic.end() && found->second && found->second->IsOpen();
}

void CloseIfShown(const std::string& name) {
    if (IsShown(name)) UIManager::instance->CloseUIByName(name);
}

}  // namespace

PauseMenu* PauseMenu::instance = nullptr;

void PauseMenu::Awake() {
    instance = this;
}

void PauseMenu::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool PauseMenu::InGame() {
    const GameManager* gm = GameManager::instance;
    if (!gm) return false;
    if (gm->gameMode == 1) return gm->mainUI && gm->mainUI->gameObject().activeSelf();
    if (gm->gameMode == 2)
        return gm->shootMode && gm->shootMode->gameObject().activeSelf() && !gm->shootMode->isGameOver;
    return false;
}

void PauseMenu::OnApplicationPause(bool paused) {
    const GameManager* gm = GameManager::instance;
    if (paused && gm && gm->gameMode == 2 && gm->currentGameState == GameState::Gaming && InGame()) Pause();
}

bool PauseMenu::VideoShowing() {
    const GameManager* gm = GameManager::instance;
    return gm && gm->adManager && gm->adManager->isVideoShowing();
}

bool PauseMenu::ConfirmationUp() {
    return UIManager::instance && UIManager::instance->panelDic.contains("CommonConfirmPanel");
}

bool PauseMenu::OnBack() {
    // A confirmation up (a compliance notice; the quit question closes by its cross) keeps the key.
    if (ConfirmationUp()) return false;
    return OnPauseButton();
}

bool PauseMenu::OnPauseButton() {
    // A game neither pauses nor goes on under a confirmation (the quit question asked from the menu,
    // a compliance notice): it is answered first.
    if (ConfirmationUp() && (paused_ || InGame())) return true;
    if (paused_) {
        Resume();
        return true;
    }
    const GameManager* gm = GameManager::instance;
    if (!gm || gm->currentGameState != GameState::Gaming || !InGame()) return false;
    if (!VideoShowing()) Pause();
    return true;
}

void PauseMenu::Pause() {
    GameManager* gm = GameManager::instance;
    if (paused_ || !gm || !UIManager::instance) return;
    paused_ = true;
    gm->ChangeGameState(GameState::Pause);
    UIManager::instance->ShowUIPanel(kPausePanel, nullptr, {});
}

void PauseMenu::Resume() {
    if (!paused_) return;
    paused_ = false;
    CloseIfShown("SettingsPanel");
    CloseIfShown(kPausePanel);
    if (GameManager::instance) GameManager::instance->ChangeGameState(GameState::Gaming);
}

void PauseMenu::OpenSettings() {
    if (UIManager::instance) UIManager::instance->ShowUIPanel("SettingsPanel", nullptr, {});
}

void PauseMenu::Home() {
    if (!paused_) return;
    paused_ = false;
    CloseIfShown("SettingsPanel");
    CloseIfShown(kPausePanel);
    if (GameManager::instance) GameManager::instance->BackToModeSelection();
}

void PauseMenu::Quit() {
    if (QuitConfirm::instance) QuitConfirm::instance->Request();
}

}  // namespace splurge
