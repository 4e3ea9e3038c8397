#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/TriggerListener.h"

namespace splurge {

class ShootMode;

// The gun's load zone: a banknote that stays in it is loaded while the gun has room.
class GunLoadTrigger final : public engine::ComponentT<GunLoadTrigger>, public engine::TriggerListener {
public:
    engine::Handle<ShootMode> mode;  // the gun's shooting mode

    void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace splurge
