#pragma once

#include <tuple>

#include "engine/anim/Animator.h"
#include "engine/core/Continuations.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "game/util/Callbacks.h"

namespace splurge {

class GameContext;

// The splash panel shown once per process at start-up; it calls back 2.7 s of real time later.
class IconPanel final : public engine::ComponentT<IconPanel> {
public:
    explicit IconPanel(GameContext& context) : context_(&context) {}

    VoidNullFunction closeCallBack;
    engine::Handle<engine::Animator> anim;

    // Shows the splash and calls `callback` when it ends; a second show in the same process calls
    // back at once and shows nothing.
    void Show(std::function<void()> callback);

private:
    engine::Coroutine Sequence();

    GameContext* context_;

public:
    using Definition = IconPanel;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() { return std::tuple{engine::Member{"anim", &IconPanel::anim}}; }
};

}  // namespace splurge
