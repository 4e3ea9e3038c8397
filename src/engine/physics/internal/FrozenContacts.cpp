#include "engine/physics/internal/FrozenContacts.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"
#include "engine/physics/internal/Touch.h"

namespace engine {
void FrozenContacts::Begin() {
    thaw_.clear();
}

void FrozenContacts::Check(BodyState& mover, BodyState& frozen, const btPersistentManifold& m, bool moverIsA,
                           const PhysicsWorldImpl& world) {
    if (mover.heldStep == world.stepCount()) {
        thaw_.push_back(&frozen);
        return;
    }
    const PhysicsSettings& settings = world.settings();
    float share = 1;  // kinematic movers push with all their speed
    if (!mover.immovable())
        share = mover.rigidbody->mass() / (mover.rigidbody->mass() + frozen.rigidbody->mass());
    const float hit = settings.wakeSpeed * settings.wakeSpeed / (share * share);
    const float drift = settings.sleepLinearSpeed * settings.sleepLinearSpeed;
    const btVector3 gravity = ToBt(settings.gravity);
    const btVector3 up = gravity.fuzzyZero() ? btVector3(0, 0, 0) : -gravity.normalized();
    // A support that moves away has opened a gap of up to its step's motion.
    const btScalar carried =
        kTouchDistance + mover.body->getLinearVelocity().length() * world.fixedDeltaTime();
    bool thaw = false;
    for (int j = 0; j < m.getNumContacts() && !thaw; ++j) {
        const btManifoldPoint& pt = m.getContactPoint(j);
        const btScalar distance = DistanceNow(m, pt);
        if (distance > carried) continue;
        btVector3 at = (moverIsA ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB()) -
                       mover.body->getCenterOfMassPosition();
        float before = (mover.velocityBefore + mover.angularVelocityBefore.cross(at)).length2();
        float after = mover.body->getVelocityInLocalPoint(at).length2();
        // The normal points from B to A; the frozen body rests on the mover when it points up to it.
        float lift = pt.m_normalWorldOnB.dot(up) * (moverIsA ? -1.0f : 1.0f);
        thaw = lift > 0.7f && after > drift;
        if (distance > kTouchDistance) continue;  // not met yet
        thaw = thaw || std::max(before, after) > hit || (lift > 0.2f && -distance > kRestingOverlap);
    }
    if (thaw) thaw_.push_back(&frozen);
}

void FrozenContacts::Resolve(PhysicsWorldImpl& world) {
    for (BodyState* b : thaw_) world.Thaw(*b);
}

}  // namespace engine
