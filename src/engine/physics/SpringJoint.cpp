/*
 * Runs a spring between an anchor on this object and a point on another body. BeginStep must come
 * first in each step: it records the anchor's path, wakes the bodies involved and decides whether
 * the spring pulls. Apply then runs per substep, measures stretch and closing speed afresh, and
 * applies one impulse, with its opposite on this object's own body if that can move.
 */
#include "engine/physics/SpringJoint.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace engine {

SpringJoint::~SpringJoint() {
    if (world_) world_->Unregister(*this);
}

void SpringJoint::OnEnable() {
    if (world_ || !PhysicsWorld::HasCurrent()) return;
    world_ = &PhysicsWorld::Current().impl();
    world_->Register(*this);
    // Forgets the old anchor, so a move made while disabled does not count as velocity.
    hasLastAnchor_ = false;
}

void SpringJoint::OnDisable() {
    if (!world_) return;
    world_->Unregister(*this);
    world_ = nullptr;
}

void SpringJoint::SetConnectedBody(Rigidbody* body) {
    def_.connectedBody = body;
    if (!body) return;
    if (BodyState* b = body->Live(); b && !body->isKinematic()) b->physics->Thaw(*b);
}

void SpringJoint::BeginStep(float dt) {
    pulling_ = false;
    Rigidbody* target = def_.connectedBody.get();
    BodyState* b = target ? target->Live() : nullptr;
    Rigidbody* ownBody = gameObject().GetComponentInParent<Rigidbody>();
    // When the joint sits on the connected body itself, that body is not used as the anchor's
    // carrier, and the anchor follows the transform.
    BodyState* own = ownBody && ownBody != target ? ownBody->Live() : nullptr;
    // A transform carries the anchor through the step from where the last step left it.
    const Vector3 anchor = transform().TransformPoint(def_.anchor);
    stepFrom_ = hasLastAnchor_ ? lastAnchor_ : anchor;
    stepTo_ = anchor;
    stepVelocity_ = (anchor - stepFrom_) / dt;
    lastAnchor_ = anchor;
    hasLastAnchor_ = true;
    // Returns only after the anchor is recorded, so a body attached later does not meet a stale
    // position and a false anchor speed.
    if (!b || target->isKinematic()) return;
    // Kept in the body's own coordinates so that Apply can follow the body as it moves between
    // substeps.
    if (own) anchorOnOwnBody_ = FromBt(own->body->getWorldTransform().invXform(ToBt(anchor)));
    pointOnBody_ = Vector3::Scale(target->transform().lossyScale(), def_.connectedAnchor);
    b->physics->Thaw(*b);
    b->physics->MarkHeld(*b);
    if (own && !own->immovable()) own->physics->Thaw(*own);
    pulling_ = true;
}

void SpringJoint::Apply(float h, float done) {
    if (!pulling_) return;
    Rigidbody* target = def_.connectedBody.get();
    BodyState* b = target ? target->Live() : nullptr;
    if (!b || b->waiting) return;  // it moves in the other part of the step
    Rigidbody* ownBody = gameObject().GetComponentInParent<Rigidbody>();
    BodyState* own = ownBody && ownBody != target ? ownBody->Live() : nullptr;
    btRigidBody& body = *b->body;

    // The anchor on our own body moves with it, else with the transform that carries it.
    btVector3 anchor, anchorVelocity;
    if (own) {
        anchor = own->body->getWorldTransform()(ToBt(anchorOnOwnBody_));
        anchorVelocity = own->body->getVelocityInLocalPoint(anchor - own->body->getCenterOfMassPosition());
    } else {
        anchor = ToBt(Vector3::Lerp(stepFrom_, stepTo_, done));
        anchorVelocity = ToBt(stepVelocity_);
    }
    const btVector3 point = body.getWorldTransform()(ToBt(pointOnBody_));
    const btVector3 axis = anchor - point;
    const btScalar distance = axis.length();
    // With the points together the axis has no direction, and dividing by the distance would fail.
    if (distance < 1e-6f) return;
    const btVector3 n = axis / distance;
    // Signed: with limits 1 and 2, distance 3 gives 1 and pulls, 0.5 gives -0.5 and pushes. Inside
    // the limits only the damper acts.
    const float stretch = distance > def_.maxDistance   ? distance - def_.maxDistance
                          : distance < def_.minDistance ? distance - def_.minDistance
                                                        : 0;
    const btVector3 at = point - body.getCenterOfMassPosition();
    // Positive when the body's point closes in on the anchor.
    const float approach = (body.getVelocityInLocalPoint(at) - anchorVelocity).dot(n);

    // Implicit in the spring and damper: F = k s − c u with s and u taken at the end of the
    // substep, given the other forces on the bodies (gravity among them) and their (reduced) mass.
    const bool ownDynamic = own && !own->immovable();
    float mass = target->mass();
    float relativeAccel = (body.getTotalForce() * body.getInvMass()).dot(n);
    if (ownDynamic) {
        const float ownMass = ownBody->mass();
        relativeAccel -= (own->body->getTotalForce() * own->body->getInvMass()).dot(n);
        // The reduced mass of the pair: 3 and 6 act like a single mass of 2.
        mass = mass * ownMass / (mass + ownMass);
    }
    const float k = stretch != 0 ? def_.spring : 0;
    // The stretch at the end is s - h u, so the spring adds k h to the damping.
    const float c = def_.damper + k * h;
    // With k = 10, stretch 1, damper 0.2, h = 0.02, mass 1 and no motion or other forces, c is 0.4
    // and the force is 10 / 1.008, about 9.92.
    const float force = (k * stretch - c * (approach + h * relativeAccel)) / (1 + h * c / mass);
    const btVector3 impulse = n * (force * h);
    body.applyImpulse(impulse, at);
    if (ownDynamic) own->body->applyImpulse(-impulse, anchor - own->body->getCenterOfMassPosition());
}

}  // namespace engine
