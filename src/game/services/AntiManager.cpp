#include "game/services/AntiManager.h"

#include <any>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/flow/GameManager.h"
#include "game/lang/MutilangManager.h"
#include "game/services/AntiManagerForNoAnti.h"
#include "game/services/AntiManagerForNoLogin.h"
#include "game/services/AntiMangerForTapTap.h"
#include "game/ui/CommonConfirmPanel.h"
#include "game/ui/UIManager.h"
#include "sdk/account/api/AccountSdk.h"
#include "sdk/account/api/ComplianceService.h"

namespace splurge {

bool AntiManager::isInit = false;
bool AntiManager::isStart = false;

void AntiManager::Init() {
    if (engine::Prefs::Current().GetInt("NoNeedAnti", 0) == 1) {
        isInit = true;
        return;
    }
    if (!isInit) {
        isInit = true;
        engine::Log::Info("防沉迷 BaseInit");
    }
}

void AntiManager::StartGame() {
    if (isStart) return;
    isStart = true;
    engine::Log::Info("防沉迷 Base StartGame");
}

void AntiManager::ShowMessage(const std::string& mesage) {
    if (UIManager::instance) UIManager::instance->ShowUIPanel("TextTipPanel", nullptr, {std::any(mesage)});
    engine::Log::Info(mesage);
}

void AntiManager::NoNeedAnti() {
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetInt("NoNeedAnti", 1);
    prefs.Save();
}

void AntiManagerForNoAnti::StartGame() {
    if (successEvent.HasHandlers()) successEvent.Raise();
}

void AntiManagerForNoLogin::StartGame() {
    if (isStart) return;
    ShowQuitDialog("登录暂不可用，无法开始游戏", nullptr);
    AntiManager::StartGame();
}

void AntiManager::ShowQuitDialog(const std::string& message, std::function<void()> beforeQuit) {
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    ui->ShowUIPanel("CommonConfirmPanel",
                    [beforeQuit = std::move(beforeQuit)](UIPanelBase& panel) {
                        auto* confirm = dynamic_cast<CommonConfirmPanel*>(&panel);
                        if (!confirm) return;
                        confirm->OpenButton(CommonConfirmPanel::ButtonType::WrongButton,
                                            MutilangManager::GetMuti("退出游戏"), [beforeQuit] {
                                                if (beforeQuit) beforeQuit();
                                                engine::Application::Current().Quit();
                                            });
                    },
                    {std::any(MutilangManager::GetMuti(message))});
}

std::shared_ptr<AntiManager> AntiManager::GetAntiManager(const std::string& channelId) {
    std::shared_ptr<AntiManager> manager = std::make_shared<AntiManagerForNoAnti>();
    const ChannelConfig* channel = GameManager::instance ? &GameManager::instance->channel : nullptr;
    if (channel && channel->enableAnti && channelId == "Tap") {
        if (channel->channelAntiId.empty() || channel->channelAntiToken.empty()) {
            engine::Log::Error(
                "the Tap channel's login needs its client id and token (SPLURGE_TAP_ANTI_ID and "
                "SPLURGE_TAP_ANTI_TOKEN, or the credentials file); login is not available and no game "
                "starts");
            manager = std::make_shared<AntiManagerForNoLogin>();
        } else if (!sdk::AccountSdk::HasCurrent() || !sdk::ComplianceService::HasCurrent()) {
            engine::Log::Error(
                "the Tap channel's account services are missing; login is not available and no game starts");
            manager = std::make_shared<AntiManagerForNoLogin>();
        } else {
            manager = std::make_shared<AntiMangerForTapTap>(*channel, sdk::AccountSdk::Current(),
                                                            sdk::ComplianceService::Current());
        }
    }
    manager->Init();
    return manager;
}

}  // namespace splurge
