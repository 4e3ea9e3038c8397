#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ColliderState.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace engine {

Collider::~Collider() {
    if (state_) state_->physics->Unregister(*this, false);
}

void Collider::OnEnable() {
    if (!state_ && PhysicsWorld::HasCurrent()) PhysicsWorld::Current().impl().Register(*this);
}

void Collider::OnDisable() {
    if (state_) state_->physics->Unregister(*this);
}

void Collider::ShapeChanged() {
    if (state_) state_->physics->ColliderChanged(*state_);
}

void Collider::SetIsTrigger(bool trigger) {
    def_.isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetCenter(Vector3 center) {
    def_.center = center;
    ShapeChanged();
}

void Collider::SetFriction(float friction) {
    def_.friction = friction;
    ShapeChanged();
}

void Collider::SetBounciness(float bounciness) {
    def_.bounciness = bounciness;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const GameObject* g = &gameObject(); g; g = g->parent())
        for (auto& component : g->components())
            if (auto* rb = ComponentCast<Rigidbody>(component.get()); rb && rb->enabled()) return rb;
    return nullptr;
}

ShapeGeometry Collider::worldGeometry() const {
    const Transform& t = transform();
    return LocalGeometry(t.lossyScale()).Placed(t.position(), t.rotation());
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    return worldGeometry().ClosestPoint(position);
}

Bounds Collider::bounds() const {
    return worldGeometry().bounds();
}

}  // namespace engine
