/*
 * Vetoes pairs as the cache is about to add them. Pairs that already exist stay, so
 * PhysicsWorldImpl removes them itself when a body freezes or is flung or a collider parks.
 */
#include "engine/physics/internal/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/internal/WorldObject.h"

namespace engine {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const WorldObject* a = WorldObject::Of(static_cast<btCollisionObject*>(proxy0->m_clientObject));
    const WorldObject* b = WorldObject::Of(static_cast<btCollisionObject*>(proxy1->m_clientObject));
    if (a->owner == b->owner) return false;  // parts of one body, or two static colliders
    if (a->parked || b->parked) return false;
    if (a->resting && b->resting) return false;
    if ((a->flung && b->kind == WorldObject::Kind::Body) || (b->flung && a->kind == WorldObject::Kind::Body))
        return false;
    // One direction is enough, as SetLayerCollision writes both: for layers 3 and 5 this reads bit
    // 5 of layers_[3].
    return (layers_[a->layer] >> b->layer) & 1u;
}

}  // namespace engine
