#pragma once

#include "engine/core/Component.h"
#include "engine/physics/TriggerListener.h"

namespace splurge {

// The kill zone under and around the desk: banknotes (tag "Money") that enter it are destroyed;
// anything else passes untouched.
class Destroy final : public engine::ComponentT<Destroy>, public engine::TriggerListener {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace splurge
