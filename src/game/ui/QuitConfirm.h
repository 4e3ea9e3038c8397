#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace splurge {

class GameContext;

// The Escape key (the back key on phones): closes the topmost panel that can be dismissed (presses
// its cancel button, this question's cross included), else pauses or resumes a game (the pause
// menu, through onBack), else asks before quitting: a confirmation with a cross that keeps playing
// and a tick that says goodbye with a tip and quits a moment later. Under a rewarded video it does
// nothing.
class QuitConfirm final : public engine::ComponentT<QuitConfirm> {
public:
    static constexpr float kFarewellSeconds = 1;  // real time, so that a paused game quits too

    explicit QuitConfirm(GameContext& context) : context_(&context) {}

    // Asked first when the back key comes; true when it took the key (the pause menu during a game).
    std::function<bool()> onBack;

    // Shows the confirmation, unless a confirmation is already up (this one or another part's,
    // which must not be replaced) or the game is already quitting.
    void Request();

    void Update() override;

private:
    void Quit();

    GameContext* context_;
    bool quitting = false;
};

}  // namespace splurge
