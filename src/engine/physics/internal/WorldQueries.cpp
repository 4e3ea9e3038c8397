/*
 * Answers ray casts, sphere overlaps and box searches for bodies. The broadphase trees are walked
 * with a collector, whose Process runs for each leaf whose box is met. For rays and spheres it
 * expands the leaf into colliders, filters them with QueryAccepts and tests the exact shape; the
 * search for bodies stops at the boxes. The queries share stack_ as working memory, so one must
 * not start inside another on the same WorldQueries.
 */
#include "engine/physics/internal/WorldQueries.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderState.h"

namespace engine {
namespace {

// Keeps the end point of a ray finite when the caller passes an infinite maxDistance.
constexpr float kMaxRayLength = 1e7f;

// Calls f for every collider behind a broadphase leaf: the solids of a body, or the collider itself.
template <class F>
void ForEachCollider(const btDbvtNode* leaf, F&& f) {
    auto* proxy = static_cast<btBroadphaseProxy*>(leaf->data);
    WorldObject* object = WorldObject::Of(static_cast<btCollisionObject*>(proxy->m_clientObject));
    if (BodyState* body = object->AsBody()) {
        for (ColliderState* c : body->solids) f(*c);
    } else {
        f(*object->AsCollider());
    }
}

struct RayCollector : btDbvt::ICollide {
    using btDbvt::ICollide::Process;
    Vector3 origin, direction;
    float maxDistance;
    uint32_t mask;
    QueryTriggerInteraction triggers;
    std::span<RaycastHit> results;
    int count = 0;

    void Process(const btDbvtNode* leaf) {
        ForEachCollider(leaf, [&](ColliderState& c) {
            if (!QueryAccepts(c, mask, triggers)) return;
            float distance;
            Vector3 normal;
            if (!c.world.Raycast(origin, direction, maxDistance, distance, normal)) return;
            Add({c.collider, origin + direction * distance, normal, distance});
        });
    }

    // Keeps the nearest hits, sorted, in the caller's buffer.
    void Add(const RaycastHit& hit) {
        const int capacity = static_cast<int>(results.size());
        // In a full buffer a hit must be strictly nearer than the last one to get in. The index
        // needs a buffer of at least one element, which Raycast makes sure of.
        if (count == capacity && !(hit.distance < results[count - 1].distance)) return;
        // A full buffer gives up its last hit: with 1, 4, 6 held, a hit at 2 starts in the slot of
        // 6, moves 4 there and settles between 1 and 4.
        int i = count < capacity ? count++ : capacity - 1;
        while (i > 0 && results[i - 1].distance > hit.distance) {
            results[i] = results[i - 1];
            --i;
        }
        results[i] = hit;
    }
};

struct SphereCollector : btDbvt::ICollide {
    using btDbvt::ICollide::Process;
    Vector3 center;
    float radiusSq;
    uint32_t mask;
    QueryTriggerInteraction triggers;
    uint32_t stamp;
    Collider** out;
    int capacity;
    std::vector<Collider*>* grow;
    int count = 0;

    void Process(const btDbvtNode* leaf) {
        ForEachCollider(leaf, [&](ColliderState& c) {
            // A collider already taken by this query carries its stamp, so it is not added twice
            // if several leaves lead to it.
            if (c.queryStamp == stamp || !QueryAccepts(c, mask, triggers)) return;
            // Squared lengths are compared, which saves a root; a collider exactly at the radius
            // still counts.
            if ((c.world.ClosestPoint(center) - center).SqrMagnitude() > radiusSq) return;
            c.queryStamp = stamp;
            if (grow) {
                grow->push_back(c.collider);
                ++count;
            } else if (count < capacity) {
                // Once the buffer is full, further colliders are neither stored nor counted.
                out[count++] = c.collider;
            }
        });
    }
};

struct BodyCollector : btDbvt::ICollide {
    using btDbvt::ICollide::Process;
    std::vector<BodyState*>* out;

    void Process(const btDbvtNode* leaf) {
        auto* proxy = static_cast<btBroadphaseProxy*>(leaf->data);
        // Objects without an owner, such as static colliders, are passed over.
        if (BodyState* b = WorldObject::Of(static_cast<btCollisionObject*>(proxy->m_clientObject))->owner)
            out->push_back(b);
    }
};

}  // namespace

bool QueryAccepts(const ColliderState& c, uint32_t layerMask, QueryTriggerInteraction triggers) {
    if (c.parked || (c.isTrigger && triggers == QueryTriggerInteraction::Ignore)) return false;
    // Layer 3 with mask 8 gives 8 >> 3 = 1, so it is seen. The layer must lie in 0 to 31 for the
    // shift to be defined.
    return (layerMask >> c.layer) & 1u;
}

int WorldQueries::Raycast(btDbvtBroadphase& broadphase, Vector3 origin, Vector3 direction, float maxDistance,
                          uint32_t layerMask, QueryTriggerInteraction triggers,
                          std::span<RaycastHit> results) {
    Vector3 dir = direction.Normalized();
    // Written as a negation so that a NaN distance is turned away too.
    if (results.empty() || dir == Vector3{} || !(maxDistance > 0)) return 0;
    float length = std::min(maxDistance, kMaxRayLength);
    RayCollector collector;
    collector.origin = origin;
    collector.direction = dir;
    collector.maxDistance = length;
    collector.mask = layerMask;
    collector.triggers = triggers;
    collector.results = results;

    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    btVector3 d = ToBt(dir), inverse;
    // An axis the ray does not move along gets a huge inverse instead of a division by zero. The
    // signs tell the box test which side of each axis the ray meets first.
    for (int i = 0; i < 3; ++i) inverse[i] = d[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / d[i];
    unsigned int signs[3] = {inverse[0] < 0, inverse[1] < 0, inverse[2] < 0};
    const btVector3 zero(0, 0, 0);
    // One collector goes through the trees in turn, so their hits end up in a single sorted list.
    for (btDbvt& tree : broadphase.m_sets)
        tree.rayTestInternal(tree.m_root, from, to, inverse, signs, length, zero, zero, stack_, collector);
    return collector.count;
}

int WorldQueries::OverlapSphere(btDbvtBroadphase& broadphase, Vector3 center, float radius,
                                uint32_t layerMask, QueryTriggerInteraction triggers, Collider** out,
                                int capacity, std::vector<Collider*>* grow) {
    // Turns away NaN and negative radii; squaring would make a negative one look valid.
    if (!(radius >= 0)) return 0;
    // Zero is skipped when the counter wraps, so it is never the stamp of a query.
    if (++stamp_ == 0) stamp_ = 1;
    SphereCollector collector;
    collector.center = center;
    collector.radiusSq = radius * radius;
    collector.mask = layerMask;
    collector.triggers = triggers;
    collector.stamp = stamp_;
    collector.out = out;
    collector.capacity = capacity;
    collector.grow = grow;
    btVector3 r(radius, radius, radius);
    // The box is wider than the sphere at its corners: with radius 1, a closest point at offset
    // (0.9, 0.9, 0) is inside the box, but 1.62 > 1 rejects it in Process.
    btDbvtVolume volume = btDbvtVolume::FromMM(ToBt(center) - r, ToBt(center) + r);
    for (btDbvt& tree : broadphase.m_sets) tree.collideTVNoStackAlloc(tree.m_root, volume, stack_, collector);
    return collector.count;
}

void WorldQueries::BodiesInBox(btDbvtBroadphase& broadphase, Vector3 min, Vector3 max,
                               std::vector<BodyState*>& out) {
    BodyCollector collector;
    collector.out = &out;
    btDbvtVolume volume = btDbvtVolume::FromMM(ToBt(min), ToBt(max));
    for (btDbvt& tree : broadphase.m_sets) tree.collideTVNoStackAlloc(tree.m_root, volume, stack_, collector);
}

}  // namespace engine
