/*
 * Compares each engine notification with the logger's stored pauseStatus, so a resume reports
 * onStart only if a pause was recorded before it.
 */
#include "game/services/AppLoggerBehaviour.h"

#include "game/services/AppLogger.h"

namespace splurge::Korvane {

void AppLoggerBehaviour::Awake() {
    if (!logger_->pauseStatus) logger_->onStart();
}

void AppLoggerBehaviour::OnApplicationPause(bool p) {
    if (p)
        logger_->onEnd();
    else if (logger_->pauseStatus)
        logger_->onStart();
    logger_->pauseStatus = p;
}

void AppLoggerBehaviour::OnApplicationQuit() {
    logger_->onExit();
}

}  // namespace splurge::Korvane
