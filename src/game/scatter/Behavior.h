#pragma once

#include "engine/core/Component.h"

namespace splurge {

// The desk toy's controller: taps, banknotes, hands and blasts.
class Behavior final : public engine::ComponentT<Behavior> {
public:
    // End of a money-scatter game: the banknotes on the desk are blasted away.
    void Clear();
};

}  // namespace splurge
