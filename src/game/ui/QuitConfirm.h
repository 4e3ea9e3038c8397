#pragma once

#include "engine/core/Component.h"

namespace splurge {

// The Escape key (the back key on phones): closes the topmost panel that can be dismissed (presses
// its cancel button, this question's cross included), else pauses or resumes a game (PauseMenu),
// else asks before quitting: a confirmation with a cross that keeps playing and a tick that says
// goodbye with a tip and quits a moment later. Under a rewarded video it does nothing.
class QuitConfirm final : public engine::ComponentT<QuitConfirm> {
public:
    static QuitConfirm* instance;

    static constexpr float kFarewellSeconds = 1;  // real time, so that a paused game quits too

    // Shows the confirmation, unless a confirmation is already up (this one or another part's,
    // which must not be replaced) or the game is already quitting.
    void Request();

    void Update() override;
    void Awake() override { instance = this; }
    void OnDestroy() override;

private:
    void Quit();

    bool quitting = false;
};

}  // namespace splurge
