/*
 * Finds overlapping pairs and keeps two side trees in step with Bullet's own. Creating or
 * destroying a proxy adds or removes its leaves, whose handles live on the world object behind the
 * proxy. A moved box updates those leaves first, then takes either Bullet's normal pair search or,
 * for flung objects and colliders without an owner, a search of one side tree.
 */
#include "engine/physics/internal/Broadphase.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/internal/WorldObject.h"

namespace engine {
namespace {

// How far the colliders' tree lets a box move before it takes it out and puts it back, as Bullet's
// own trees do.
constexpr btScalar kFatMargin = 0.05f;

WorldObject& ObjectOf(const btBroadphaseProxy* proxy) {
    return *WorldObject::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

struct PairFinder : btDbvt::ICollide {
    using btDbvt::ICollide::Process;
    btDbvtBroadphase* broadphase;
    btBroadphaseProxy* proxy;

    void Process(const btDbvtNode* leaf) {
        auto* other = static_cast<btBroadphaseProxy*>(leaf->data);
        if (other == proxy) return;
        broadphase->m_paircache->addOverlappingPair(proxy, other);
        // Bullet sizes its cleanup of separated pairs by this count, as it does for pairs it finds
        // itself.
        ++broadphase->m_newpairs;
    }
};

}  // namespace

btBroadphaseProxy* Broadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                           void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                           btDispatcher* dispatcher) {
    btBroadphaseProxy* proxy = btDbvtBroadphase::createProxy(
        aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup, collisionFilterMask, dispatcher);
    WorldObject& object = ObjectOf(proxy);
    const btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    // A collider with an owner goes into both trees, one without into the first only, and a body
    // into the second only.
    if (object.kind == WorldObject::Kind::Collider) object.colliderLeaf = colliders_.insert(box, proxy);
    if (object.owner) object.ownedLeaf = owned_.insert(box, proxy);
    return proxy;
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    WorldObject& object = ObjectOf(proxy);
    // The leaves go before the base class frees the proxy they point to, and the handles become
    // null so that nothing updates a removed leaf.
    if (object.colliderLeaf) {
        colliders_.remove(object.colliderLeaf);
        object.colliderLeaf = nullptr;
    }
    if (object.ownedLeaf) {
        owned_.remove(object.ownedLeaf);
        object.ownedLeaf = nullptr;
    }
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void Broadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                         btDispatcher* dispatcher) {
    WorldObject& object = ObjectOf(proxy);
    btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    // A box still inside its leaf leaves the tree untouched; one that gets out is reinserted 0.05
    // larger on each side, so a further move of 0.03 changes nothing.
    if (object.colliderLeaf) colliders_.update(object.colliderLeaf, volume, btVector3(0, 0, 0), kFatMargin);
    if (object.ownedLeaf) owned_.update(object.ownedLeaf, volume, btVector3(0, 0, 0), kFatMargin);
    const bool free = !object.owner && object.kind == WorldObject::Kind::Collider;
    if (!object.flung && !free) {
        btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
        return;
    }
    // The main tree follows the object without looking for pairs; a smaller tree is searched.
    m_deferedcollide = true;
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
    // Left on, this would stop other objects' moves from finding their pairs.
    m_deferedcollide = false;
    object.flung ? FindColliderPairs(proxy) : FindOwnedPairs(proxy);
}

void Broadphase::Refile(btBroadphaseProxy* proxy) {
    WorldObject& object = ObjectOf(proxy);
    // The proxy's last box is enough here, so a change of owner needs no move to take effect. Only
    // the owned tree depends on the owner.
    const btDbvtVolume box = btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax);
    if (object.owner && !object.ownedLeaf) object.ownedLeaf = owned_.insert(box, proxy);
    if (!object.owner && object.ownedLeaf) {
        owned_.remove(object.ownedLeaf);
        object.ownedLeaf = nullptr;
    }
}

void Broadphase::FindPairs(btBroadphaseProxy* proxy) {
    PairFinder finder;
    finder.broadphase = this;
    finder.proxy = proxy;
    const btDbvtVolume box = btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax);
    // Bullet splits its proxies between the trees in m_sets, so both are searched. The searches
    // share stack_ and must not run at the same time.
    for (btDbvt& tree : m_sets) tree.collideTVNoStackAlloc(tree.m_root, box, stack_, finder);
}

void Broadphase::FindColliderPairs(btBroadphaseProxy* proxy) {
    FindPairsIn(colliders_, proxy);
}

void Broadphase::FindOwnedPairs(btBroadphaseProxy* proxy) {
    FindPairsIn(owned_, proxy);
}

void Broadphase::FindPairsIn(btDbvt& tree, btBroadphaseProxy* proxy) {
    PairFinder finder;
    finder.broadphase = this;
    finder.proxy = proxy;
    const btDbvtVolume box = btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax);
    tree.collideTVNoStackAlloc(tree.m_root, box, stack_, finder);
}

}  // namespace engine
