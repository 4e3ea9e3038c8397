#pragma once

#include "engine/core/Component.h"
#include "engine/physics/TriggerListener.h"

namespace splurge {

// The gun's load zone: a banknote that stays in it is loaded while the gun has room.
class GunLoadTrigger final : public engine::ComponentT<GunLoadTrigger>, public engine::TriggerListener {
public:
    void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace splurge
