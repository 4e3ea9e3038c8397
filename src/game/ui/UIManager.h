#pragma once

#include "engine/core/Component.h"

namespace splurge {

// Loads panels by name and shows them under the main canvas.
class UIManager final : public engine::ComponentT<UIManager> {
public:
    static UIManager* instance;
    void Init();
    void OnDestroy() override;
};

}  // namespace splurge
