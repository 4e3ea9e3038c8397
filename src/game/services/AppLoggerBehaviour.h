#pragma once

#include "engine/core/Component.h"

namespace splurge::Korvane {

// Turns the engine's application notifications into the analytics library's life-cycle reports:
// onStart when it is created, onEnd on a pause, onStart on a resume after a pause, onExit on quit.
class AppLoggerBehaviour final : public engine::ComponentT<AppLoggerBehaviour> {
public:
    // The last pause state the engine reported.
    static bool _pauseStatus;

    void Awake() override;
    void OnApplicationPause(bool p) override;
    void OnApplicationQuit() override;
};

}  // namespace splurge::Korvane
