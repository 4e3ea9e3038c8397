/*
 * Forwards game events to the analytics logger under the stage "@last" and turns level starts and
 * ends into the logger's sub-stage calls. Init reads the app ids, starts the logger, then switches
 * on online configuration and crash collection; isInit is set last, which opens the guarded
 * reports.
 */
#include "game/services/StatisticalSdkManager.h"

#include "game/services/AppLogger.h"
#include "game/services/SdkConfig.h"

namespace splurge {

using Korvane::AppLogger;

void StatisticalSdkManager::Init(const std::string& channelId) {
    SdkConfig config(kConfigAddress);
    const char* form = "32 lowercase hexadecimal digits";
    androidAppId = config.Get("androidAppId", SdkConfig::Hex<32>, form);
    iosAppId = config.Get("iosAppId", SdkConfig::Hex<32>, form);
    // An id that failed validation is already logged and arrives here empty; start-up goes on
    // regardless.
    appLogger.init(androidAppId, channelId);
    appLogger.enableOnlineConfig();
    appLogger.enableCrashReport();
    isInit = true;
}

std::string StatisticalSdkManager::JoinEventName(const std::vector<std::string>& msg) {
    std::string name;
    // Empty parts are kept: {"a", "", "c"} gives "a//c", and an empty list gives an empty name.
    for (std::size_t i = 0; i < msg.size(); ++i) {
        if (i > 0) name += '/';
        name += msg[i];
    }
    return name;
}

void StatisticalSdkManager::OnEvent(const std::vector<std::string>& msg) {
    if (!isInit) return;
    appLogger.onEvent(JoinEventName(msg), AppLogger::STAGE_LAST);
}

void StatisticalSdkManager::OnUse(const std::string& name, int count) {
    if (!isInit) return;
    appLogger.onUse(name, count, AppLogger::STAGE_LAST);
}

void StatisticalSdkManager::StartLevel(const std::string& name) {
    if (!isInit) return;
    appLogger.onSubStart(name);
}

void StatisticalSdkManager::EndLevel(const std::string& name, bool success) {
    if (!isInit) return;
    // The failure is sent before the stage is closed; a success sends onSubEnd alone.
    if (!success) appLogger.onPassFail(false);
    appLogger.onSubEnd(name);
}

// A failed level: the pass-fail report says false, as EndLevel's does for a failure.
void StatisticalSdkManager::FailLevel(const std::string&) {
    if (!isInit) return;
    // Sends no onSubEnd, so the stage stays open here; following it with EndLevel(name, false)
    // would report the failure twice.
    appLogger.onPassFail(false);
}

void StatisticalSdkManager::OnBalance(const std::string& name, const std::string& item, int count) {
    appLogger.onBalance(name, item, count, AppLogger::STAGE_LAST);
}

std::string StatisticalSdkManager::GetOnLineConfig(const std::string& name) {
    return appLogger.getOnlineConfig(name, "");
}

}  // namespace splurge
