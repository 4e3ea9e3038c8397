#pragma once

#include "engine/core/Component.h"

namespace splurge::Korvane {

class AppLogger;

// Turns the engine's application notifications into the analytics library's life-cycle reports:
// onStart when it is created, onEnd on a pause, onStart on a resume after a pause, onExit on quit.
class AppLoggerBehaviour final : public engine::ComponentT<AppLoggerBehaviour> {
public:
    explicit AppLoggerBehaviour(AppLogger& logger) : logger_(&logger) {}

    void Awake() override;
    void OnApplicationPause(bool p) override;
    void OnApplicationQuit() override;

private:
    AppLogger* logger_;
};

}  // namespace splurge::Korvane
