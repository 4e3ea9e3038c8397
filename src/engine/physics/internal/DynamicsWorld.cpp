/*
 * Advances the bodies through Bullet's single step, with its own integration and its own
 * broadphase boxes. Each Step sets `substep_` before it simulates, because UpdateAabb sweeps the
 * boxes over that time. The two-pace Step runs the single step for one group while Hold keeps the
 * other asleep and out of the list of moving bodies, and Release restores both before the groups
 * swap. Within a single step, predictUnconstraintMotion damps and predicts, and
 * integrateTransforms moves the bodies once the solver has changed their velocities.
 */
#include "engine/physics/internal/DynamicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/math/Trig.h"
#include "engine/physics/internal/Sweep.h"
#include "engine/physics/internal/WorldObject.h"

namespace engine {
namespace {

// btTransformUtil::integrateTransform (its exponential map) with Sin and Cos.
void Integrate(const btRigidBody& body, btScalar h, btTransform& predicted) {
    const btTransform& current = body.getWorldTransform();
    const btVector3& spin = body.getAngularVelocity();
    predicted.setOrigin(current.getOrigin() + body.getLinearVelocity() * h);
    const btScalar angle2 = spin.length2();
    // A spin this small counts as zero and takes the series below, so nothing is divided by a zero
    // angle.
    btScalar angle = angle2 > SIMD_EPSILON ? btSqrt(angle2) : 0;
    if (angle * h > ANGULAR_MOTION_THRESHOLD) angle = ANGULAR_MOTION_THRESHOLD / h;
    // Below a milliradian a second, the series of sin(angle h / 2) / angle.
    const btVector3 axis =
        angle < btScalar(0.001)
            ? spin * (btScalar(0.5) * h - (h * h * h) * btScalar(0.020833333333) * angle * angle)
            : spin * (Sin(btScalar(0.5) * angle * h) / angle);
    btQuaternion turned =
        btQuaternion(axis.x(), axis.y(), axis.z(), Cos(angle * h * btScalar(0.5))) * current.getRotation();
    turned.safeNormalize();
    if (turned.length2() > SIMD_EPSILON)
        predicted.setRotation(turned);
    else
        predicted.setBasis(current.getBasis());
}

}  // namespace

void DynamicsWorld::Step(btScalar dt, int substeps) {
    // There must be at least one substep; a dt of 0.02 in 4 substeps gives 0.005.
    substep_ = dt / substeps;
    saveKinematicState(dt);
    // Gravity is added to the forces once; they stay set through all substeps and are cleared only
    // after the last.
    applyGravity();
    for (int i = 0; i < substeps; ++i) internalSingleStepSimulation(substep_);
    clearForces();
}

void DynamicsWorld::Step(btScalar dt, int substeps, std::span<btRigidBody* const> whole,
                         std::span<btRigidBody* const> fine) {
    saveKinematicState(dt);
    // Must come before Hold: Bullet gives gravity only to active bodies in its list, and held ones
    // are neither.
    applyGravity();
    substep_ = dt;
    Hold(fine);
    internalSingleStepSimulation(dt);
    Release();
    substep_ = dt / substeps;
    Hold(whole);
    for (int i = 0; i < substeps; ++i) internalSingleStepSimulation(substep_);
    Release();
    // Clears through the list of moving bodies, so Release must have made it whole again.
    clearForces();
}

void DynamicsWorld::Hold(std::span<btRigidBody* const> bodies) {
    held_.resize(0);
    // A body must be listed only once: a second entry would record ISLAND_SLEEPING as its state,
    // and Release would leave it asleep.
    for (btRigidBody* b : bodies) {
        held_.push_back({b, b->getLinearVelocity(), b->getAngularVelocity(), b->getActivationState(),
                         b->getDeactivationTime()});
        WorldObject::Of(b)->waiting = true;
        // Asleep, its island is neither solved nor moved; out of the list of moving bodies, it is
        // neither damped nor integrated, and its sleep is not counted.
        b->forceActivationState(ISLAND_SLEEPING);
    }
    // The full list is set aside and the shorter one keeps its order. Bodies must not be added to
    // or removed from the world until Release, which writes this copy back.
    bodies_.resize(0);
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) bodies_.push_back(m_nonStaticRigidBodies[i]);
    m_nonStaticRigidBodies.resize(0);
    for (int i = 0; i < bodies_.size(); ++i)
        if (!WorldObject::Of(bodies_[i])->waiting) m_nonStaticRigidBodies.push_back(bodies_[i]);
}

void DynamicsWorld::Release() {
    m_nonStaticRigidBodies.resize(0);
    for (int i = 0; i < bodies_.size(); ++i) m_nonStaticRigidBodies.push_back(bodies_[i]);
    // Whatever the steps did to a held body (a contact found within them may have woken it into
    // another island) is undone.
    for (int i = 0; i < held_.size(); ++i) {
        const Held& h = held_[i];
        h.body->setLinearVelocity(h.velocity);
        h.body->setAngularVelocity(h.spin);
        // Forced, since setActivationState does not leave DISABLE_DEACTIVATION or
        // DISABLE_SIMULATION once either is set.
        h.body->forceActivationState(h.state);
        h.body->setDeactivationTime(h.deactivation);
        WorldObject::Of(h.body)->waiting = false;
    }
    held_.resize(0);
}

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (body.isStaticOrKinematicObject()) continue;
        body.applyDamping(timeStep);
        // Only the interpolation pose is written; the body itself stays put until
        // integrateTransforms.
        Integrate(body, timeStep, body.getInterpolationWorldTransform());
    }
}

void DynamicsWorld::integrateTransforms(btScalar timeStep) {
    btTransform predicted;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        body.setHitFraction(1);
        if (!body.isActive() || body.isStaticOrKinematicObject()) continue;
        // Predicted afresh, as the solver has changed the velocities since the first prediction.
        Integrate(body, timeStep, predicted);
        body.proceedToTransform(predicted);
    }
}

// Inactive objects keep the box they have, so whoever moves one must call UpdateAabb for it.
void DynamicsWorld::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); ++i)
        if (m_collisionObjects[i]->isActive()) UpdateAabb(*m_collisionObjects[i]);
}

void DynamicsWorld::UpdateAabb(btCollisionObject& object) {
    btVector3 min, max;
    const btCollisionShape& shape = *object.getCollisionShape();
    shape.getAabb(object.getWorldTransform(), min, max);
    // Written as a negation because comparisons with a NaN are false, so a broken box ends up here
    // too. The limit is the square of a diagonal of 1e6.
    if (!((max - min).length2() < btScalar(1e12))) {
        // Flung out of all bounds (or broken by a NaN): leave the simulation as Bullet itself does.
        object.setActivationState(DISABLE_SIMULATION);
        return;
    }
    const Sweep sweep = Sweep::Of(object, substep_);
    // Two boxes that meet each bring half the slop, which adds up to the whole.
    const btScalar margin = shape.getShapeType() == BOX_SHAPE_PROXYTYPE
                                ? kSpeculativeSlop / 2
                                : shape.getContactBreakingThreshold(gContactBreakingThreshold);
    const btScalar grow = margin + sweep.turn;
    const btVector3 g(grow, grow, grow);
    // Stretches the box to cover both its start and its end. On one axis, a box from 0 to 1 moving
    // by 3 becomes 0 to 4: min goes to 3 and back to 0, max goes to 4 and stays. Moving by -3 it
    // becomes -3 to 1.
    min += sweep.move;
    min.setMin(min - sweep.move);
    max += sweep.move;
    max.setMax(max - sweep.move);
    m_broadphasePairCache->setAabb(object.getBroadphaseHandle(), min - g, max + g, m_dispatcher1);
}

}  // namespace engine
