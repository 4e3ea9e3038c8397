#pragma once

#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/ui/UITweenPlayer.h"

namespace splurge {

// Plays an interface animation forward while a named on-screen control is pressed and backward
// once it is let go.
class InputCanvasDPadAnim final : public engine::ComponentT<InputCanvasDPadAnim> {
public:
    engine::Handle<engine::UITweenPlayer> tp;
    std::string key;  // the touch control's object name

    void Update() override;

public:
    using Definition = InputCanvasDPadAnim;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"tp", &InputCanvasDPadAnim::tp},
                          engine::Member{"key", &InputCanvasDPadAnim::key}};
    }
};

}  // namespace splurge
