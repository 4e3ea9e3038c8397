#pragma once

#include "engine/core/Component.h"

namespace splurge {

// The Escape key (the back key on phones) asks before quitting: a confirmation with a cross that
// keeps playing and a tick that says goodbye with a tip and quits a moment later.
class QuitConfirm final : public engine::ComponentT<QuitConfirm> {
public:
    static constexpr float kFarewellSeconds = 1;  // real time, so that a paused game quits too

    // Shows the confirmation, unless a confirmation is already up (this one or another part's,
    // which must not be replaced) or the game is already quitting.
    void Request();

    void Update() override;

private:
    void Quit();

    bool quitting = false;
};

}  // namespace splurge
