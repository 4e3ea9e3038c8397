#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace engine {

// Bullet's tree broadphase, which looks for new pairs whenever an object's box leaves the fat box
// its tree holds. A flung body's pairs can only be with colliders that have objects of their own
// (static colliders and triggers, see PairFilter): it looks for them at each move in a tree of
// those colliders alone, where a cloud of thousands of blasted notes would otherwise find each
// other in every substep only for the pair filter to refuse them.
class Broadphase final : public btDbvtBroadphase {
public:
    using btDbvtBroadphase::btDbvtBroadphase;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                   void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;

    // Adds the pairs of the proxy with every object whose fat box touches its box, as far as the
    // pair filter lets them: a body that thaws or lands finds the neighbours it had no pairs with,
    // without leaving the tree and coming back.
    void FindPairs(btBroadphaseProxy* proxy);
    // The same with colliders only.
    void FindColliderPairs(btBroadphaseProxy* proxy);

private:
    btDbvt colliders_;                               // the colliders' own boxes, fat as in the main trees
    btAlignedObjectArray<const btDbvtNode*> stack_;  // kept, so that a search allocates nothing once warm
};

}  // namespace engine
