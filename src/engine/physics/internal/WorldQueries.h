#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/QueryOptions.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
struct BodyState;
struct ColliderState;

// Ray casts and sphere overlaps: the broadphase trees find candidates, the exact shape geometry
// decides. Traversal stacks are kept between calls, so a query allocates nothing once warm.
class WorldQueries {
public:
    // Hits sorted by distance, at most results.size() of them (the nearest); returns the count.
    int Raycast(btDbvtBroadphase& broadphase, Vector3 origin, Vector3 direction, float maxDistance,
                uint32_t layerMask, QueryTriggerInteraction triggers, std::span<RaycastHit> results);
    // Appends the bodies of all objects whose boxes touch the box (an object may repeat).
    void BodiesInBox(btDbvtBroadphase& broadphase, Vector3 min, Vector3 max, std::vector<BodyState*>& out);
    // Stores up to `capacity` colliders in `out`, or appends all to `grow` when given.
    int OverlapSphere(btDbvtBroadphase& broadphase, Vector3 center, float radius, uint32_t layerMask,
                      QueryTriggerInteraction triggers, Collider** out, int capacity,
                      std::vector<Collider*>* grow);

private:
    btAlignedObjectArray<const btDbvtNode*> stack_;
    uint32_t stamp_ = 0;
};

// Whether a query with these options sees the collider.
bool QueryAccepts(const ColliderState& c, uint32_t layerMask, QueryTriggerInteraction triggers);

}  // namespace engine
