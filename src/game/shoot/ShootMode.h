#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace splurge {

// The shooting mode's controller.
class ShootMode final : public engine::ComponentT<ShootMode> {
public:
    engine::Handle<engine::GameObject> shootUIGo;  // the mode's interface root

    void StartGame();
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace splurge
