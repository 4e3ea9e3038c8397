#pragma once

#include "engine/core/Component.h"

namespace splurge {

// Marks the shooting mode's interface root; it has no behaviour of its own.
class ShootUI final : public engine::ComponentT<ShootUI> {};

}  // namespace splurge
