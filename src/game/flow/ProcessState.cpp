/*
 * Puts the static start-up flags and other held state of the service classes back to their
 * unstarted values, so that the next process played can start them again.
 */
#include "game/flow/ProcessState.h"

#include "game/services/AntiManager.h"
#include "game/services/AppLogger.h"
#include "game/services/AppLoggerBehaviour.h"
#include "game/services/CrashHandler.h"
#include "game/services/StatisticalSdkManager.h"

namespace splurge {

void ResetProcessState() {
    Korvane::AppLogger::bInited = false;
    Korvane::AppLogger::tt_cls.reset();
    Korvane::AppLoggerBehaviour::_pauseStatus = false;
    Korvane::CrashHandler::Reset();
    StatisticalSdkManager::isInit = false;
    AntiManager::isInit = false;
    AntiManager::isStart = false;
}

}  // namespace splurge
