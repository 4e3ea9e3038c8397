#include "game/ui/QuitConfirm.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Handle.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "game/flow/GameManager.h"
#include "game/flow/PauseMenu.h"
#include "game/lang/MutilangManager.h"
#include "game/services/ADManagerBase.h"
#include "game/ui/ButtonSetting.h"
#include "game/ui/CommonConfirmPanel.h"
#include "game/ui/UIManager.h"

namespace splurge {
namespace {

const std::string kConfirmPanel = "CommonConfirmPanel";

}  // namespace

QuitConfirm* QuitConfirm::instance = nullptr;

void QuitConfirm::Update() {
    if (!engine::Input::Current().GetKeyDown(engine::KeyCode::Escape)) return;
    // A rewarded video covers everything: the key opens and closes nothing under it.
    const GameManager* gm = GameManager::instance;
    if (gm && gm->adManager && gm->adManager->isVideoShowing()) return;
    if (engine::Button* cancel = engine::UISystem::Current().TopmostCancelButton()) {
        cancel->Press();
        return;
    }
    if (PauseMenu::instance && PauseMenu::instance->OnBack()) return;
    Request();
}

void QuitConfirm::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void QuitConfirm::Request() {
    UIManager* ui = UIManager::instance;
    if (quitting || !ui || ui->panelDic.contains(kConfirmPanel)) return;
    engine::Handle<QuitConfirm> self(this);
    ui->ShowUIPanel(kConfirmPanel,
                    [self](UIPanelBase& panel) {
                        auto* confirm = dynamic_cast<CommonConfirmPanel*>(&panel);
                        if (!confirm) return;
                        // The cross keeps playing: the back key closes the question with it.
                        if (ButtonSetting* cross =
                                confirm->OpenButton(CommonConfirmPanel::ButtonType::WrongButton, "", nullptr);
                            cross && cross->button)
                            cross->button->SetCancel(true);
                        confirm->OpenButton(CommonConfirmPanel::ButtonType::RightButton, "", [self] {
                            if (self) self->Quit();
                        });
                    },
                    {MutilangManager::GetMuti("确定退出游戏吗？")});
}

void QuitConfirm::Quit() {
    quitting = true;
    if (UIManager::instance)
        UIManager::instance->ShowUIPanel("TextTipPanel", nullptr, {MutilangManager::GetMuti("再见！")});
    if (GameManager::instance)
        GameManager::instance->Invoke({kFarewellSeconds, true},
                                      [] { engine::Application::Current().Quit(); });
    else
        engine::Application::Current().Quit();
}

}  // namespace splurge
