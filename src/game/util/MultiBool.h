#pragma once

#include <vector>

#include "game/util/Callbacks.h"

namespace splurge {

// A switch that is on while at least one holder keeps it on. Holders are compared by identity.
class MultiBool {
public:
    std::vector<const void*> objcts;
    // Raised after every accepted Add and Remove, also when Value stays the same.
    VoidNullFunction OnValueChange;

    bool Value() const { return !objcts.empty(); }
    void Add(const void* holder);
    void Remove(const void* holder);
};

}  // namespace splurge
