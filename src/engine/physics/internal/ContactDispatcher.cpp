/*
 * Lets Bullet collide each overlapping pair first, then looks at the manifolds that came out. If
 * both shapes are convex and no manifold holds a point, the algorithm is destroyed. Bullet makes a
 * new one when it next processes the pair.
 */
#include "engine/physics/internal/ContactDispatcher.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine {
namespace {

bool Convex(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getCollisionShape()->isConvex();
}

}  // namespace

ContactDispatcher::ContactDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
    setNearCallback(NearCallback);
}

void ContactDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
    defaultNearCallback(pair, dispatcher, info);
    // Compound pairs are left alone: building their algorithm allocates lists of children.
    btCollisionAlgorithm* algorithm = pair.m_algorithm;
    if (!algorithm || !Convex(pair.m_pProxy0) || !Convex(pair.m_pProxy1)) return;
    if (static_cast<ContactDispatcher&>(dispatcher).Touching(*algorithm)) return;
    // The memory is the dispatcher's, so the destructor runs by hand before it is given back; the
    // pair must then forget the pointer.
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    pair.m_algorithm = nullptr;
}

bool ContactDispatcher::Touching(btCollisionAlgorithm& algorithm) {
    // Algorithms append to the array, so the last pair's entries must go first.
    manifolds_.resize(0);
    algorithm.getAllContactManifolds(manifolds_);
    for (int i = 0; i < manifolds_.size(); ++i)
        if (manifolds_[i]->getNumContacts() > 0) return true;
    return false;
}

}  // namespace engine
