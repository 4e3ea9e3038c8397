#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btCollisionConfiguration;
class btCollisionDispatcher;

namespace engine {

// A pair where one object or both have a compound shape of one child (a body whose only collider
// sits off its centre, as the shooter's enemies): the children collide through the algorithm of
// their own shapes. Bullet's compound algorithms would build a table of child algorithms for each
// pair, a pair cache of their own for two compounds, and an array of manifolds at each step.
class ChildPairAlgorithm final : public btActivatingCollisionAlgorithm {
public:
    ChildPairAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                       const btCollisionObjectWrapper* b);
    ~ChildPairAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    // Makes this algorithm for pairs with one child on each compound side, and Bullet's own
    // otherwise. Register it for every pair of shape types with a compound on either side.
    struct CreateFunc final : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* a,
                                                       const btCollisionObjectWrapper* b) override;
        btCollisionAlgorithmCreateFunc* bullets[MAX_BROADPHASE_COLLISION_TYPES]
                                               [MAX_BROADPHASE_COLLISION_TYPES] = {};
    };
    // Puts CreateFunc in the dispatcher's table, keeping Bullet's functions for the other pairs.
    static void Register(CreateFunc& func, btCollisionDispatcher& dispatcher,
                         btCollisionConfiguration& configuration);

private:
    btCollisionAlgorithm* child_ = nullptr;
};

}  // namespace engine
