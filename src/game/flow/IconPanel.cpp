#include "game/flow/IconPanel.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/context/GameContext.h"

namespace splurge {

void IconPanel::Show(std::function<void()> callback) {
    closeCallBack.Clear();
    if (callback) closeCallBack.Add(std::move(callback));
    if (context_->splashShown) {
        if (closeCallBack.HasHandlers()) closeCallBack.Raise();
        return;
    }
    context_->splashShown = true;
    gameObject().SetActive(true);
    // The sequence is hosted by the game manager: the splash object itself goes off at its end.
    context_->StartCoroutine(Sequence());
    if (anim) anim->SetSpeed(0);
}

engine::Coroutine IconPanel::Sequence() {
    engine::Handle<IconPanel> self(this);
    co_yield engine::WaitForSeconds{0.2f, true};
    if (!self) co_return;
    if (anim) anim->SetSpeed(1);
    co_yield engine::WaitForSeconds{2.5f, true};
    if (!self) co_return;
    gameObject().SetActive(false);
    if (closeCallBack.HasHandlers()) closeCallBack.Raise();
}

}  // namespace splurge
