#pragma once

#include <cstdint>

namespace engine {

// Layer masks: bit n selects layer n.
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr uint32_t kIgnoreRaycastLayer = 2;
constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
constexpr uint32_t LayerBit(int layer) {
    return 1u << (layer & 31);
}

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { Ignore, Collide };

}  // namespace engine
