/*
 * Connects the component to its body in the physics world. Settings are stored in def_, and most
 * changes are passed on through BodyChanged, while motion and pose are read from and written to
 * the Bullet body. Methods that touch that body get it from Live(), which gives null while the
 * component is unregistered; velocities then use the stored fields, poses come from the transform
 * and forces are dropped.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderState.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace engine {

Rigidbody::~Rigidbody() {
    if (state_) state_->physics->Unregister(*this);
}

void Rigidbody::OnEnable() {
    // The state_ check prevents a second registration. With no current world the component stays
    // without a body and its setters only store values.
    if (!state_ && PhysicsWorld::HasCurrent()) PhysicsWorld::Current().impl().Register(*this);
}

void Rigidbody::OnDisable() {
    if (state_) state_->physics->Unregister(*this);
}

// Const, yet it can make the world build pending objects, so even a getter such as velocity() may
// trigger that work.
BodyState* Rigidbody::Live() const {
    if (state_ && state_->pending) state_->physics->Flush();
    return state_;
}

void Rigidbody::SetMass(float mass) {
    // Zero, negative and NaN masses all fail the comparison and become 1e-7. Bullet treats zero
    // mass as static, and SpringJoint divides by this value.
    def_.mass = mass > 1e-7f ? mass : 1e-7f;
    if (state_) state_->physics->BodyChanged(*state_);
}

void Rigidbody::SetDrag(float drag) {
    def_.drag = drag;
    if (state_) state_->physics->BodyChanged(*state_);
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    def_.angularDrag = angularDrag;
    if (state_) state_->physics->BodyChanged(*state_);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (def_.isKinematic == kinematic) return;
    def_.isKinematic = kinematic;
    if (state_) state_->physics->BodyChanged(*state_);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    def_.useGravity = useGravity;
    if (state_) state_->physics->BodyChanged(*state_);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    def_.freezeRotation = freeze;
    if (state_) state_->physics->BodyChanged(*state_);
}

void Rigidbody::SetFreezeWhenSettled(bool freeze) {
    // Only stored: unlike the other setters, this one does not call BodyChanged.
    def_.freezeWhenSettled = freeze;
}

Vector3 Rigidbody::velocity() const {
    if (BodyState* b = Live()) return FromBt(b->body->getLinearVelocity());
    return velocity_;
}

void Rigidbody::SetVelocity(Vector3 v) {
    BodyState* b = Live();
    if (!b) {
        velocity_ = v;
        return;
    }
    // A live kinematic body ignores the call, whereas the branch above stores the value without
    // looking at the kinematic flag.
    if (b->rigidbody->isKinematic()) return;
    b->physics->Thaw(*b);
    b->body->setLinearVelocity(ToBt(v));
}

Vector3 Rigidbody::angularVelocity() const {
    if (BodyState* b = Live()) return FromBt(b->body->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    BodyState* b = Live();
    if (!b) {
        angularVelocity_ = w;
        return;
    }
    if (b->rigidbody->isKinematic()) return;
    b->physics->Thaw(*b);
    b->body->setAngularVelocity(ToBt(w));
}

Vector3 Rigidbody::position() const {
    if (BodyState* b = Live()) return FromBt(b->body->getWorldTransform().getOrigin());
    return transform().position();
}

Quaternion Rigidbody::rotation() const {
    if (BodyState* b = Live()) return FromBt(b->body->getWorldTransform().getRotation());
    return transform().rotation();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    BodyState* b = Live();
    if (!b || def_.isKinematic) return;
    b->physics->Thaw(*b);
    btRigidBody& body = *b->body;
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Scaling by mass cancels Bullet's later division: acceleration 3 on mass 2 is applied
            // as force 6.
            body.applyCentralForce(ToBt(force * def_.mass));
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            // Changes velocity regardless of mass. setLinearVelocity does not apply the linear
            // factor as the apply calls do, so it is multiplied in here.
            body.setLinearVelocity(body.getLinearVelocity() + ToBt(force) * body.getLinearFactor());
            break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    BodyState* b = Live();
    if (!b || def_.isKinematic) return;
    Vector3 centre = FromBt(b->body->getWorldTransform().getOrigin());
    float distance = (centre - position).Magnitude();
    // Distance runs to the nearest solid collider and is 0 when the explosion lies inside one.
    // Without solids, the distance to the body's origin stands.
    if (!b->solids.empty()) {
        distance = std::numeric_limits<float>::infinity();
        for (const ColliderState* c : b->solids)
            distance = std::min(distance, (c->world.ClosestPoint(position) - position).Magnitude());
    }
    if (radius > 0 && distance > radius) return;
    // With radius 10 and distance 4 the falloff is 0.6, so a force of 500 pushes with 300.
    float falloff = radius > 0 ? 1 - distance / radius : 1;
    Vector3 direction = (centre - (position - Vector3::up() * upwardsModifier)).Normalized();
    // No direction exists when the body's origin coincides with the lowered explosion point, so
    // the push goes straight up.
    if (direction == Vector3{}) direction = Vector3::up();
    if (explosionForce * falloff != 0) b->physics->Fling(*b);
    AddForce(direction * (explosionForce * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
    BodyState* b = Live();
    return b && (b->frozen || b->body->getActivationState() == ISLAND_SLEEPING);
}

void Rigidbody::Sleep() {
    BodyState* b = Live();
    if (!b || def_.isKinematic || b->frozen) return;
    // Velocities are cleared so that the body does not resume its old motion when it wakes.
    b->body->setLinearVelocity(btVector3(0, 0, 0));
    b->body->setAngularVelocity(btVector3(0, 0, 0));
    b->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (BodyState* b = Live(); b && !def_.isKinematic) b->physics->Thaw(*b);
}

void Rigidbody::Freeze() {
    if (BodyState* b = Live()) b->physics->Freeze(*b);
}

bool Rigidbody::IsFrozen() const {
    // Reads state_ directly instead of calling Live(), so asking does not build a pending body.
    return state_ && state_->frozen;
}

}  // namespace engine
