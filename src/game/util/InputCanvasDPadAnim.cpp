/*
 * Polls the control named by key on each Update and turns the tween player's direction to match;
 * without a player nothing happens.
 */
#include "game/util/InputCanvasDPadAnim.h"

#include "engine/core/CloneMap.h"
#include "engine/touch/TouchControls.h"

namespace splurge {

void InputCanvasDPadAnim::Update() {
    if (engine::UITweenPlayer* player = tp.get())
        player->SetDirection(engine::TouchControls::GetButtonPressed(key)
                                 ? engine::UITweenPlayer::Direction::Forward
                                 : engine::UITweenPlayer::Direction::Backward);
}

}  // namespace splurge
