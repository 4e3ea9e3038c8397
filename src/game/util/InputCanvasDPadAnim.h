#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UITweenPlayer.h"

namespace splurge {

// Plays an interface animation forward while a named on-screen control is pressed and backward
// once it is let go.
class InputCanvasDPadAnim final : public engine::ComponentT<InputCanvasDPadAnim> {
public:
    engine::Handle<engine::UITweenPlayer> tp;
    std::string key;  // the touch control's object name

    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace splurge
