#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine {

// Bullet's hashed pair cache, plus a list of partners on every object (WorldObject::partners).
// Bullet removes an object by scanning all pairs of the world; with thousands of notes in a pile
// that made each removal cost tens of thousands of visits. With the lists it costs the object's own
// pairs, and a freezing body can drop its pairs with resting neighbours.
class PairCache final : public btHashedOverlappingPairCache {
public:
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override;
    void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                btDispatcher* dispatcher) override;
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
};

}  // namespace engine
