/*
 * Each frame checks for the Escape key and offers it to one taker after another, stopping at the
 * first that accepts. The quit question is built in the callback of ShowUIPanel, because its
 * buttons exist only once the panel is loaded. The tick leads to Quit, which blocks further
 * questions through the quitting flag.
 */
#include "game/ui/QuitConfirm.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Handle.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "game/context/GameContext.h"
#include "game/lang/MutilangManager.h"
#include "game/ui/ButtonSetting.h"
#include "game/ui/CommonConfirmPanel.h"
#include "game/ui/UIManager.h"

namespace splurge {
namespace {

const std::string kConfirmPanel = "CommonConfirmPanel";

}  // namespace

void QuitConfirm::Update() {
    if (!engine::Input::Current().GetKeyDown(engine::KeyCode::Escape)) return;
    // A rewarded video covers everything: the key opens and closes nothing under it.
    if (context_->videoShowing) return;
    if (engine::Button* cancel = engine::UISystem::Current().TopmostCancelButton()) {
        cancel->Press();
        return;
    }
    if (onBack && onBack()) return;
    Request();
}

void QuitConfirm::Request() {
    UIManager* ui = context_->uiManager.get();
    // The panel's entry exists from the moment loading starts, so a second press during loading is
    // ignored too.
    if (quitting || !ui || ui->panelDic.contains(kConfirmPanel)) return;
    // The callbacks may run much later; the handle tells them whether this component still exists.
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
                    {context_->lang->GetMuti("确定退出游戏吗？")});
}

void QuitConfirm::Quit() {
    quitting = true;
    // Without a UI manager the farewell is skipped, but the game still quits.
    if (UIManager* ui = context_->uiManager.get())
        ui->ShowUIPanel("TextTipPanel", nullptr, {context_->lang->GetMuti("再见！")});
    // The callback captures nothing, so it does not depend on this component.
    context_->Invoke({kFarewellSeconds, true}, [] { engine::Application::Current().Quit(); });
}

}  // namespace splurge
