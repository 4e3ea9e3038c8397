#include "game/services/AppLoggerBehaviour.h"

#include "game/services/AppLogger.h"

namespace splurge::Korvane {

bool AppLoggerBehaviour::_pauseStatus = false;

void AppLoggerBehaviour::Awake() {
    if (!_pauseStatus) AppLogger::onStart();
}

void AppLoggerBehaviour::OnApplicationPause(bool p) {
    if (p)
        AppLogger::onEnd();
    else if (_pauseStatus)
        AppLogger::onStart();
    _pauseStatus = p;
}

void AppLoggerBehaviour::OnApplicationQuit() {
    AppLogger::onExit();
}

}  // namespace splurge::Korvane
