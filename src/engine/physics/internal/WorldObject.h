#pragma once

#include <cstdint>
#include <memory_resource>
#include <vector>

class btBroadphaseProxy;
class btCollisionObject;
struct btDbvtNode;

namespace engine {

struct BodyState;
struct ColliderState;

// What the user pointer of each Bullet collision object in our world refers to: a body (a
// btRigidBody) or a collider with an object of its own (static colliders and triggers).
struct WorldObject {
    enum class Kind : uint8_t { Body, Collider };

    WorldObject(Kind k, uint64_t creationOrder, std::pmr::memory_resource& partnerStorage)
        : kind(k), order(creationOrder), partners(&partnerStorage) {}
    WorldObject(const WorldObject&) = delete;
    WorldObject& operator=(const WorldObject&) = delete;

    BodyState* AsBody();
    ColliderState* AsCollider();

    Kind kind;
    uint64_t order;  // creation order in its world: work on several objects goes in this order
    int layer = 0;
    float radius = 0;            // from its centre of mass to its farthest point
    BodyState* owner = nullptr;  // the body this object is or follows; null for static colliders
    // Static or frozen. Two resting objects keep no broadphase pair, so that a frozen pile costs
    // nothing per step; a thawing body looks for its pairs again.
    bool resting = false;
    // A body an explosion set off: it passes through other bodies for a moment (see
    // PhysicsWorldImpl::Fling).
    bool flung = false;
    // A body held out of the part of a step that moves the others (see DynamicsWorld).
    bool waiting = false;
    // An unregistered collider's object, kept in the world for the next collider that takes its
    // state: it meets nothing.
    bool parked = false;
    // Broadphase pairs of this object, kept by PairCache so that removing an object does not scan
    // every pair of the world. The lists of a world share its storage: a list that grows takes a
    // block another one gave back, so that objects moving into new crowds allocate nothing.
    std::pmr::vector<btBroadphaseProxy*> partners;
    // Its leaves in the broadphase's trees of colliders and of what belongs to bodies (see
    // Broadphase).
    btDbvtNode* colliderLeaf = nullptr;
    btDbvtNode* ownedLeaf = nullptr;

    static WorldObject* Of(const btCollisionObject* object);
};

}  // namespace engine
