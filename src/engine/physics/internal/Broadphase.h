#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace engine {

// Bullet's tree broadphase, which looks for new pairs whenever an object's box leaves the fat box
// its tree holds, in trees of everything. Two kinds of objects can pair with few others (see
// PairFilter), and look for them at each move in a tree of those alone: a flung body with the
// colliders that have objects of their own (static colliders and triggers), where a cloud of
// thousands of blasted notes would otherwise find each other in every substep only for the pair
// filter to refuse them; and a collider without a body (a trigger moved by its transform, such as a
// bullet) with bodies and their own colliders, rather than with the other bullets and static
// colliders around it.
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
    // The same with colliders only, and with what belongs to bodies only.
    void FindColliderPairs(btBroadphaseProxy* proxy);
    void FindOwnedPairs(btBroadphaseProxy* proxy);
    // Puts the proxy in the smaller trees its object now belongs in (a collider's object kept for
    // another collider may now belong to a body, or no longer).
    void Refile(btBroadphaseProxy* proxy);

private:
    void FindPairsIn(btDbvt& tree, btBroadphaseProxy* proxy);

    btDbvt colliders_;  // the boxes of the colliders with objects of their own, fat as in the main trees
    btDbvt owned_;      // the boxes of bodies and of their colliders with objects of their own
    btAlignedObjectArray<const btDbvtNode*> stack_;  // kept, so that a search allocates nothing once warm
};

}  // namespace engine
