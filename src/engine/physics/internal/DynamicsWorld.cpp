#include "engine/physics/internal/DynamicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/internal/Sweep.h"

namespace engine {

void DynamicsWorld::Step(btScalar dt, int substeps) {
    substep_ = dt / substeps;
    saveKinematicState(dt);
    applyGravity();
    for (int i = 0; i < substeps; ++i) internalSingleStepSimulation(substep_);
    clearForces();
}

void DynamicsWorld::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); ++i)
        if (m_collisionObjects[i]->isActive()) UpdateAabb(*m_collisionObjects[i]);
}

void DynamicsWorld::UpdateAabb(btCollisionObject& object) {
    btVector3 min, max;
    const btCollisionShape& shape = *object.getCollisionShape();
    shape.getAabb(object.getWorldTransform(), min, max);
    if (!((max - min).length2() < btScalar(1e12))) {
        // Flung out of all bounds (or broken by a NaN): leave the simulation as Bullet itself does.
        object.setActivationState(DISABLE_SIMULATION);
        return;
    }
    const Sweep sweep = Sweep::Of(object, substep_);
    const btScalar margin = shape.getShapeType() == BOX_SHAPE_PROXYTYPE
                                ? kSpeculativeSlop / 2
                                : shape.getContactBreakingThreshold(gContactBreakingThreshold);
    const btScalar grow = margin + sweep.turn;
    const btVector3 g(grow, grow, grow);
    min += sweep.move;
    min.setMin(min - sweep.move);
    max += sweep.move;
    max.setMax(max - sweep.move);
    m_broadphasePairCache->setAabb(object.getBroadphaseHandle(), min - g, max + g, m_dispatcher1);
}

}  // namespace engine
