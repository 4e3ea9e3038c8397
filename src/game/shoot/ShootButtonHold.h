#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"

namespace splurge {

class ShootMode;

// Holds the shooting mode's fire while the pointer stays down on its control.
class ShootButtonHold final : public engine::ComponentT<ShootButtonHold>,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler {
public:
    engine::Handle<ShootMode> mode;

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace splurge
