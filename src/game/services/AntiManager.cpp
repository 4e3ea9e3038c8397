/*
 * Picks and initialises the login front end for a channel and holds what the front ends share.
 * GetAntiManager begins with the one that lets everyone play and replaces it when the channel is
 * "Tap" with compliance switched on. The antiInit and antiStart flags live in the context rather
 * than in a manager, so a second manager made in the same run can see what has been done. The
 * StartGame methods of the two simplest front ends are here too: one raises successEvent, the
 * other opens a dialog that can only quit.
 */
#include "game/services/AntiManager.h"

#include <any>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/context/GameContext.h"
#include "game/lang/MutilangManager.h"
#include "game/services/AntiManagerForNoAnti.h"
#include "game/services/AntiManagerForNoLogin.h"
#include "game/services/AntiMangerForTapTap.h"
#include "game/ui/CommonConfirmPanel.h"
#include "game/ui/UIManager.h"
#include "sdk/account/api/AccountSdk.h"
#include "sdk/account/api/ComplianceService.h"

namespace splurge {

void AntiManager::Init() {
    if (engine::Prefs::Current().GetInt("NoNeedAnti", 0) == 1) {
        context_.antiInit = true;
        return;
    }
    if (!context_.antiInit) {
        context_.antiInit = true;
        engine::Log::Info("防沉迷 BaseInit");
    }
}

void AntiManager::StartGame() {
    // AntiManagerForNoLogin and AntiMangerForTapTap test the same flag before their own work and
    // call this method last, which sets it.
    if (context_.antiStart) return;
    context_.antiStart = true;
    engine::Log::Info("防沉迷 Base StartGame");
}

void AntiManager::ShowMessage(const std::string& mesage) {
    // Without a UI manager the tip is dropped, but the message still reaches the log.
    if (UIManager* ui = context_.uiManager.get())
        ui->ShowUIPanel("TextTipPanel", nullptr, {std::any(mesage)});
    engine::Log::Info(mesage);
}

void AntiManager::NoNeedAnti() {
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetInt("NoNeedAnti", 1);
    prefs.Save();
}

void AntiManagerForNoAnti::StartGame() {
    // Neither reads nor sets antiStart, so a second start in the same run raises the event again.
    if (successEvent.HasHandlers()) successEvent.Raise();
}

void AntiManagerForNoLogin::StartGame() {
    if (context_.antiStart) return;
    // There is no account to log out of, hence no step before quitting. The base call below sets
    // antiStart, which keeps a repeated start from opening the dialog again.
    ShowQuitDialog("登录暂不可用，无法开始游戏", nullptr);
    AntiManager::StartGame();
}

void AntiManager::ShowQuitDialog(const std::string& message, std::function<void()> beforeQuit) {
    UIManager* ui = context_.uiManager.get();
    if (!ui) return;
    MutilangManager& lang = *context_.lang;
    // The set-up function owns beforeQuit but holds the language manager by reference, so that
    // manager has to be alive when the panel runs it.
    ui->ShowUIPanel("CommonConfirmPanel",
                    [beforeQuit = std::move(beforeQuit), &lang](UIPanelBase& panel) {
                        auto* confirm = dynamic_cast<CommonConfirmPanel*>(&panel);
                        if (!confirm) return;
                        // The button gets its own copy of beforeQuit, because the press comes
                        // after the set-up function has returned.
                        confirm->OpenButton(CommonConfirmPanel::ButtonType::WrongButton,
                                            lang.GetMuti("退出游戏"), [beforeQuit] {
                                                if (beforeQuit) beforeQuit();
                                                engine::Application::Current().Quit();
                                            });
                    },
                    {std::any(lang.GetMuti(message))});
}

std::shared_ptr<AntiManager> AntiManager::GetAntiManager(GameContext& context, const std::string& channelId) {
    // Stays the choice unless both conditions below hold: "Tap" with enableAnti false keeps it,
    // and so does another channel id with enableAnti true.
    std::shared_ptr<AntiManager> manager = std::make_shared<AntiManagerForNoAnti>(context);
    const ChannelConfig* channel = &context.channel;
    if (channel->enableAnti && channelId == "Tap") {
        // One missing value is enough: an id without a token also ends in the front end that
        // starts no game.
        if (channel->channelAntiId.empty() || channel->channelAntiToken.empty()) {
            engine::Log::Error(
                "the Tap channel's login needs its client id and token (SPLURGE_TAP_ANTI_ID and "
                "SPLURGE_TAP_ANTI_TOKEN, or the credentials file); login is not available and no game "
                "starts");
            manager = std::make_shared<AntiManagerForNoLogin>(context);
        } else if (!sdk::AccountSdk::HasCurrent() || !sdk::ComplianceService::HasCurrent()) {
            engine::Log::Error(
                "the Tap channel's account services are missing; login is not available and no game starts");
            manager = std::make_shared<AntiManagerForNoLogin>(context);
        } else {
            manager = std::make_shared<AntiMangerForTapTap>(context, sdk::AccountSdk::Current(),
                                                            sdk::ComplianceService::Current());
        }
    }
    // Runs once the choice is final, so a default that was replaced is never initialised.
    manager->Init();
    return manager;
}

}  // namespace splurge
