#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/QueryOptions.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class PhysicsWorldImpl;

// The 3D physics world of the scene. Rigidbody, collider and joint components register themselves
// with the current world; Engine steps it once per fixed step.
class PhysicsWorld {
public:
    PhysicsWorld();
    explicit PhysicsWorld(const PhysicsSettings& settings);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The most recently created world that still exists (the engine's).
    static PhysicsWorld& Current();
    static bool HasCurrent();

    // One fixed step: simulate, write poses back, deliver trigger callbacks.
    void Step(float dt);
    // Builds pending bodies and colliders and applies transform changes now rather than at the next
    // step. Queries build pending objects themselves but see moved transforms only after this or a step.
    void SyncTransforms();

    const PhysicsSettings& settings() const;
    void SetSettings(const PhysicsSettings& settings);

    // Whether objects on these layers collide (and can touch as triggers). All pairs do by default.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool GetLayerCollision(int layerA, int layerB) const;

    // The nearest collider hit within maxDistance on the mask's layers. `direction` need not be unit.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // The nearest hits, up to results.size(), ordered by distance; returns their number.
    int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results, float maxDistance,
                        uint32_t layerMask,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // Colliders touching the sphere, each once, in no particular order. The vector is cleared and
    // refilled: reuse it and the query stops allocating once it has grown.
    void OverlapSphere(Vector3 center, float radius, uint32_t layerMask, std::vector<Collider*>& results,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // As above into a fixed buffer; returns how many were stored (at most results.size()).
    int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results, uint32_t layerMask,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    int bodyCount() const;
    int awakeBodyCount() const;  // dynamic bodies neither asleep nor frozen

private:
    friend class Rigidbody;
    friend class Collider;
    friend class SpringJoint;
    PhysicsWorldImpl& impl() { return *impl_; }

    std::unique_ptr<PhysicsWorldImpl> impl_;
};

}  // namespace engine
