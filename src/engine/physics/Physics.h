#pragma once

#include "engine/math/Ray.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Queries against the current world, for game code that does not hold the world.
class Physics {
public:
    static constexpr float kInfinity = 1e30f;

    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore) {
        return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
    }
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore) {
        return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
    }
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = kInfinity,
                               uint32_t layerMask = kDefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore) {
        return PhysicsWorld::Current().RaycastNonAlloc(ray.origin, ray.direction, results, maxDistance,
                                                       layerMask, triggers);
    }
    static void OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& results,
                              uint32_t layerMask = kAllLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) {
        PhysicsWorld::Current().OverlapSphere(center, radius, layerMask, results, triggers);
    }
    static int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                     uint32_t layerMask = kAllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) {
        return PhysicsWorld::Current().OverlapSphereNonAlloc(center, radius, results, layerMask, triggers);
    }
    static void SetLayerCollision(int layerA, int layerB, bool collide) {
        PhysicsWorld::Current().SetLayerCollision(layerA, layerB, collide);
    }
};

}  // namespace engine
