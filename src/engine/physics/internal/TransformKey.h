#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"

namespace engine {

// A cheap fingerprint of an object's place: the sum of the local versions of its transform and its
// ancestors' (each grows on every change) and its parent. It changes whenever the world pose or
// scale may have changed, which lets the world skip the untouched thousands each step.
struct TransformKey {
    uint64_t versions = 0;
    const GameObject* parent = nullptr;

    bool operator==(const TransformKey&) const = default;

    // `stop` ends the walk (exclusive): the key then covers the pose relative to that ancestor.
    static TransformKey Of(const GameObject& object, const GameObject* stop = nullptr) {
        TransformKey key{0, object.parent()};
        for (const GameObject* g = &object; g && g != stop; g = g->parent())
            key.versions += g->transform().version();
        return key;
    }
};

}  // namespace engine
