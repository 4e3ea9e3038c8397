#include "engine/physics/internal/DynamicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace engine {

void DynamicsWorld::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); ++i)
        if (m_collisionObjects[i]->isActive()) UpdateAabb(*m_collisionObjects[i]);
}

void DynamicsWorld::UpdateAabb(btCollisionObject& object) {
    btVector3 min, max;
    const btCollisionShape& shape = *object.getCollisionShape();
    shape.getAabb(object.getWorldTransform(), min, max);
    btScalar grow = shape.getContactBreakingThreshold(gContactBreakingThreshold);
    btVector3 g(grow, grow, grow);
    if (!((max - min).length2() < btScalar(1e12))) {
        // Flung out of all bounds (or broken by a NaN): leave the simulation as Bullet itself does.
        object.setActivationState(DISABLE_SIMULATION);
        return;
    }
    m_broadphasePairCache->setAabb(object.getBroadphaseHandle(), min - g, max + g, m_dispatcher1);
}

}  // namespace engine
