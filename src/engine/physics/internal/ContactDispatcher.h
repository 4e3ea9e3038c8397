#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace engine {

// Bullet's dispatcher, except that a pair of convex shapes whose boxes overlap but which do not
// touch keeps no collision algorithm and no contact manifold between steps. Bullet gives every
// overlapping pair a manifold of about a kilobyte at once; in a heap of notes dropped on one spot
// nearly every pair overlaps, so a few hundred notes held tens of thousands of empty manifolds
// (tens of megabytes). Empty manifolds carry no contact history, so dropping them changes no
// result; a pair that comes close again gets a fresh one from the pool.
class ContactDispatcher final : public btCollisionDispatcher {
public:
    explicit ContactDispatcher(btCollisionConfiguration* configuration);

private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    bool Touching(btCollisionAlgorithm& algorithm);

    btManifoldArray manifolds_;
};

}  // namespace engine
