/*
 * Predicts how far an object moves in one step from its velocities and accumulated forces;
 * inactive objects and non-bodies get zero.
 */
#include "engine/physics/internal/Sweep.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/internal/WorldObject.h"

namespace engine {

Sweep Sweep::Of(const btCollisionObject& object, btScalar h) {
    Sweep s;
    const btRigidBody* body = btRigidBody::upcast(&object);
    if (!body || !object.isActive()) return s;
    btVector3 v = body->getLinearVelocity();
    btVector3 w = body->getAngularVelocity();
    if (body->getInvMass() > 0) {
        v += body->getTotalForce() * (body->getInvMass() * h);
        w += body->getInvInertiaTensorWorld() * body->getTotalTorque() * h;
    }
    s.move = v * h;
    // At 2 rad/s, h 0.02 and radius 0.5, a point moves at most 0.02.
    s.turn = w.length() * h * WorldObject::Of(&object)->radius;
    return s;
}

}  // namespace engine
