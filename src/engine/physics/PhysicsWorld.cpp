#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>

#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace engine {
namespace {
std::vector<PhysicsWorld*>& Worlds() {
    static std::vector<PhysicsWorld*> worlds;
    return worlds;
}
}  // namespace

PhysicsWorld::PhysicsWorld() : PhysicsWorld(PhysicsSettings{}) {}

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings)
    : impl_(std::make_unique<PhysicsWorldImpl>(settings)) {
    Worlds().push_back(this);
}

PhysicsWorld::~PhysicsWorld() {
    impl_.reset();
    std::erase(Worlds(), this);
}

PhysicsWorld& PhysicsWorld::Current() {
    assert(HasCurrent() && "no PhysicsWorld exists");
    return *Worlds().back();
}

bool PhysicsWorld::HasCurrent() {
    return !Worlds().empty();
}

void PhysicsWorld::Step(float dt) {
    impl_->Step(dt);
}

void PhysicsWorld::SyncTransforms() {
    impl_->SyncTransforms();
}

const PhysicsSettings& PhysicsWorld::settings() const {
    return impl_->settings();
}

void PhysicsWorld::SetSettings(const PhysicsSettings& settings) {
    impl_->SetSettings(settings);
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    impl_->SetLayerCollision(layerA, layerB, collide);
}

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
    return impl_->GetLayerCollision(layerA, layerB);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                           RaycastHit& hit, QueryTriggerInteraction triggers) {
    return RaycastNonAlloc(origin, direction, std::span<RaycastHit>(&hit, 1), maxDistance, layerMask,
                           triggers) > 0;
}

int PhysicsWorld::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                                  float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
    impl_->Flush();
    return impl_->queries().Raycast(impl_->broadphase(), origin, direction, maxDistance, layerMask, triggers,
                                    results);
}

void PhysicsWorld::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                 std::vector<Collider*>& results, QueryTriggerInteraction triggers) {
    results.clear();
    impl_->Flush();
    impl_->queries().OverlapSphere(impl_->broadphase(), center, radius, layerMask, triggers, nullptr, 0,
                                   &results);
}

int PhysicsWorld::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                        uint32_t layerMask, QueryTriggerInteraction triggers) {
    impl_->Flush();
    return impl_->queries().OverlapSphere(impl_->broadphase(), center, radius, layerMask, triggers,
                                          results.data(), static_cast<int>(results.size()), nullptr);
}

int PhysicsWorld::bodyCount() const {
    return impl_->bodyCount();
}

int PhysicsWorld::awakeBodyCount() const {
    return impl_->awakeBodyCount();
}

}  // namespace engine
