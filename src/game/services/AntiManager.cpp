#include "game/services/AntiManager.h"

#include <any>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/context/GameContext.h"
#include "game/services/AntiManagerForNoAnti.h"
#include "game/services/AntiMangerForTapTap.h"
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
    if (context_.antiStart) return;
    context_.antiStart = true;
    engine::Log::Info("防沉迷 Base StartGame");
}

void AntiManager::ShowMessage(const std::string& mesage) {
    if (UIManager* ui = context_.uiManager.get())
        ui->ShowUIPanel("TextTipPanel", nullptr, {std::any(mesage)});
    engine::Log::Info(mesage);
}

void AntiManager::NoNeedAnti() {
    engine::Prefs::Current().SetInt("NoNeedAnti", 1);
}

void AntiManagerForNoAnti::StartGame() {
    if (successEvent.HasHandlers()) successEvent.Raise();
}

std::shared_ptr<AntiManager> AntiManager::GetAntiManager(GameContext& context, const std::string& channelId) {
    std::shared_ptr<AntiManager> manager = std::make_shared<AntiManagerForNoAnti>(context);
    const ChannelConfig* channel = &context.channel;
    if (channel->enableAnti && channelId == "Tap") {
        if (channel->channelAntiId.empty() || channel->channelAntiToken.empty()) {
            engine::Log::Error(
                "the Tap channel's compliance needs its client id and token (SPLURGE_TAP_ANTI_ID and "
                "SPLURGE_TAP_ANTI_TOKEN, or the credentials file); everyone may play");
        } else if (!sdk::AccountSdk::HasCurrent() || !sdk::ComplianceService::HasCurrent()) {
            engine::Log::Error("the Tap channel's account services are missing; everyone may play");
        } else {
            manager = std::make_shared<AntiMangerForTapTap>(context, sdk::AccountSdk::Current(),
                                                            sdk::ComplianceService::Current());
        }
    }
    manager->Init();
    return manager;
}

}  // namespace splurge
