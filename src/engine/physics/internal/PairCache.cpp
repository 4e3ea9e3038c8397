/*
 * Keeps each object's partner list in step with Bullet's hashed pair cache. Adding and removing go
 * to the base class first, and the lists change only when its pair count did, so a link stands on
 * both sides or on neither. Cleaning and removing by object then walk that object's list instead
 * of every pair.
 */
#include "engine/physics/internal/PairCache.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <algorithm>

#include "engine/physics/internal/WorldObject.h"

namespace engine {
namespace {

std::pmr::vector<btBroadphaseProxy*>& Partners(btBroadphaseProxy* proxy) {
    return WorldObject::Of(static_cast<btCollisionObject*>(proxy->m_clientObject))->partners;
}

// The last entry fills the gap, so order is lost and a loop that removes at an index must look at
// that index again.
void Unlink(std::pmr::vector<btBroadphaseProxy*>& list, btBroadphaseProxy* partner) {
    auto it = std::find(list.begin(), list.end(), partner);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

}  // namespace

btBroadphasePair* PairCache::addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) {
    const int before = getNumOverlappingPairs();
    btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
    // The base class also returns a pair it already held, and null for one the filter refused;
    // only a grown count means a new link.
    if (pair && getNumOverlappingPairs() != before) {
        Partners(proxy0).push_back(proxy1);
        Partners(proxy1).push_back(proxy0);
    }
    return pair;
}

void* PairCache::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                       btDispatcher* dispatcher) {
    const int before = getNumOverlappingPairs();
    void* userData = btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
    // The returned user data can be null for a removed pair too, so the count tells.
    if (getNumOverlappingPairs() != before) {
        Unlink(Partners(proxy0), proxy1);
        Unlink(Partners(proxy1), proxy0);
    }
    return userData;
}

void PairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    // Cleaning frees a pair's algorithm but keeps the pair, so the list does not change under this
    // loop.
    for (btBroadphaseProxy* partner : Partners(proxy))
        if (btBroadphasePair* pair = findPair(proxy, partner)) cleanOverlappingPair(*pair, dispatcher);
}

void PairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    auto& list = Partners(proxy);
    while (!list.empty()) {
        btBroadphaseProxy* partner = list.back();
        removeOverlappingPair(proxy, partner, dispatcher);
        if (!list.empty() && list.back() == partner) {  // the cache did not know the pair: drop the link
            list.pop_back();
            Unlink(Partners(partner), proxy);
        }
    }
}

}  // namespace engine
