#include "engine/physics/SpringJoint.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace engine {

SpringJoint::SpringJoint(const SpringJoint& other)
    : ComponentT<SpringJoint>(other),
      connectedBody_(other.connectedBody_),
      anchor_(other.anchor_),
      connectedAnchor_(other.connectedAnchor_),
      spring_(other.spring_),
      damper_(other.damper_),
      minDistance_(other.minDistance_),
      maxDistance_(other.maxDistance_) {}

SpringJoint::~SpringJoint() {
    if (world_) world_->Unregister(*this);
}

void SpringJoint::OnEnable() {
    if (world_ || !PhysicsWorld::HasCurrent()) return;
    world_ = &PhysicsWorld::Current().impl();
    world_->Register(*this);
    hasLastAnchor_ = false;
}

void SpringJoint::OnDisable() {
    if (!world_) return;
    world_->Unregister(*this);
    world_ = nullptr;
}

void SpringJoint::OnCloned(const CloneMap& map) {
    map.Remap(connectedBody_);
}

void SpringJoint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    if (!body) return;
    if (BodyState* b = body->Live(); b && !body->isKinematic()) b->physics->Thaw(*b);
}

void SpringJoint::Apply(float dt) {
    Rigidbody* target = connectedBody_.get();
    BodyState* b = target ? target->Live() : nullptr;
    Vector3 anchor = transform().TransformPoint(anchor_);
    Rigidbody* ownBody = gameObject().GetComponentInParent<Rigidbody>();
    BodyState* own = ownBody && ownBody != target ? ownBody->Live() : nullptr;

    // The anchor's velocity: from our own body, else from how far the transform carried it.
    Vector3 anchorVelocity;
    if (own) {
        btVector3 at = ToBt(anchor) - own->body->getCenterOfMassPosition();
        anchorVelocity = FromBt(own->body->getVelocityInLocalPoint(at));
    } else if (hasLastAnchor_) {
        anchorVelocity = (anchor - lastAnchor_) / dt;
    }
    lastAnchor_ = anchor;
    hasLastAnchor_ = true;
    if (!b || target->isKinematic()) return;

    Vector3 point = target->transform().TransformPoint(connectedAnchor_);
    Vector3 axis = anchor - point;
    float distance = axis.Magnitude();
    if (distance < 1e-6f) return;
    Vector3 n = axis / distance;
    float stretch = distance > maxDistance_   ? distance - maxDistance_
                    : distance < minDistance_ ? distance - minDistance_
                                              : 0;
    btVector3 at = ToBt(point) - b->body->getCenterOfMassPosition();
    float approach = Vector3::Dot(FromBt(b->body->getVelocityInLocalPoint(at)) - anchorVelocity, n);

    // Implicit in the spring and damper: F = k s − c u with s and u taken at the end of the step,
    // given the other forces on the bodies (gravity above all) and their (reduced) mass.
    const bool ownDynamic = own && !own->immovable();
    float mass = target->mass();
    float relativeAccel =
        Vector3::Dot(FromBt(b->body->getTotalForce()) / mass + FromBt(b->body->getGravity()), n);
    if (ownDynamic) {
        float ownMass = ownBody->mass();
        relativeAccel -=
            Vector3::Dot(FromBt(own->body->getTotalForce()) / ownMass + FromBt(own->body->getGravity()), n);
        mass = mass * ownMass / (mass + ownMass);
    }
    float k = stretch != 0 ? spring_ : 0;
    float c = damper_ + k * dt;
    float force = (k * stretch - c * (approach + dt * relativeAccel)) / (1 + dt * c / mass);
    Vector3 f = n * force;

    b->physics->Thaw(*b);
    b->physics->MarkHeld(*b);
    b->body->applyForce(ToBt(f), at);
    if (ownDynamic) {
        own->physics->Thaw(*own);
        own->body->applyForce(ToBt(-f), ToBt(anchor) - own->body->getCenterOfMassPosition());
    }
}

}  // namespace engine
