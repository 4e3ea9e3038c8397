/*
 * Turns a rigidbody component's settings into the state of its Bullet body. Freezing and thawing
 * flip one flag and then reapply the whole mode, which derives mass, flags, gravity and damping
 * afresh. The Bullet body and its collision shape must exist before the mode is applied.
 */
#include "engine/physics/internal/BodyState.h"

#include <cmath>

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Our drag slows a body by 1 / (1 + drag · dt) per step; Bullet damps by (1 − d)^dt.
float BulletDamping(float drag, float dt) {
    if (drag <= 0) return 0;
    // Solves (1 − d)^dt = 1 / (1 + drag · dt) for d: drag 1 at dt 0.02 gives 1 − 1.02^−50, about
    // 0.63.
    return 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt);
}

}  // namespace

BodyState::BodyState(Rigidbody& rb, PhysicsWorldImpl& w, uint64_t creationOrder)
    : WorldObject(Kind::Body, creationOrder, w.partnerStorage()), rigidbody(&rb), physics(&w) {
    owner = this;
}

void BodyState::ApplyMode(const PhysicsSettings& settings, float fixedDeltaTime) {
    btRigidBody& b = *body;
    int flags = b.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (immovable()) {
        // Bullet treats a kinematic object as immovable only with zero inverse mass.
        b.setMassProps(0, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        float mass = rigidbody->mass() > 0 ? rigidbody->mass() : 1e-6f;
        btVector3 inertia(0, 0, 0);
        if (b.getCollisionShape()->getShapeType() == EMPTY_SHAPE_PROXYTYPE)
            inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);
        else
            b.getCollisionShape()->calculateLocalInertia(mass, inertia);
        b.setMassProps(mass, inertia);
    }
    // Must follow setMassProps, which marks a massless body static; these flags, taken earlier,
    // leave it kinematic only.
    b.setCollisionFlags(flags);
    b.updateInertiaTensor();
    // Without this flag, adding the body to a world would replace its own gravity with the
    // world's.
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(rigidbody->useGravity() && !immovable() ? ToBt(settings.gravity) : btVector3(0, 0, 0));
    b.setDamping(BulletDamping(rigidbody->drag(), fixedDeltaTime),
                 BulletDamping(rigidbody->angularDrag(), fixedDeltaTime));
    b.setSleepingThresholds(settings.sleepLinearSpeed, settings.sleepAngularSpeed);
    b.setAngularFactor(rigidbody->freezeRotation() ? 0.0f : 1.0f);
    if (rigidbody->isKinematic()) {
        b.forceActivationState(DISABLE_DEACTIVATION);  // kinematic moves always reach triggers
    } else if (frozen) {
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        b.forceActivationState(ISLAND_SLEEPING);
    } else if (b.getActivationState() == DISABLE_DEACTIVATION) {
        // Left over from being kinematic, this state would keep the body from ever falling asleep.
        b.forceActivationState(ACTIVE_TAG);
    }
}

void BodyState::Freeze(const PhysicsSettings& settings, float fixedDeltaTime) {
    if (frozen || !dynamic()) return;
    frozen = true;
    ApplyMode(settings, fixedDeltaTime);
}

void BodyState::Thaw(const PhysicsSettings& settings, float fixedDeltaTime) {
    if (frozen) {
        frozen = false;
        ApplyMode(settings, fixedDeltaTime);
    }
    // Runs for a body that was merely asleep too; after a thaw it ends the sleeping state that
    // ApplyMode leaves in place.
    body->activate(true);
}

void BodyState::Teleport(const btTransform& pose) {
    body->setWorldTransform(pose);
    // Bullet takes a kinematic body's velocity from the gap between these two poses, so both jump
    // together.
    body->setInterpolationWorldTransform(pose);
}

}  // namespace engine
