#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <cstdint>

namespace engine {

// Decides which objects may form pairs: not two parts of one body, not two resting (static or
// frozen) objects, no flung body with another body, and only layers that the matrix lets collide.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const uint32_t* layerMatrix) : layers_(layerMatrix) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    const uint32_t* layers_;  // 32 masks: bit b of layers_[a] is set when layers a and b collide
};

}  // namespace engine
