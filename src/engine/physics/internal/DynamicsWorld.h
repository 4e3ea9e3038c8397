#pragma once

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace engine {

// Bullet's discrete world with tighter broadphase boxes. Bullet widens every box by a fixed 2 cm
// so that contacts are found before bodies touch; in a pile of 1 cm thick notes that reaches two
// layers up and down and multiplies the pairs to test. Here each box grows by its own shape's
// contact threshold instead (the one its contact points already use): 2 cm for a 1 m crate, a few
// millimetres for a note.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override;
    void UpdateAabb(btCollisionObject& object);
};

}  // namespace engine
