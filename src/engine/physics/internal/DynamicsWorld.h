#pragma once

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace engine {

// Bullet's discrete world with boxes in the broadphase that follow each body's motion. Bullet
// widens every box by a fixed 2 cm so that contacts are found before bodies touch; in a pile of
// thin notes that reaches two layers up and down and multiplies the pairs to test, and a fast
// note still crosses it within a step. Here a box grows by the small speculative slop, and
// stretches along the way its body can move within the step (see Sweep), so that contacts are
// found before bodies touch however fast they move. Other shapes than boxes keep a margin of their
// contact threshold, which their Bullet algorithms use.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Simulates dt in `substeps` equal steps. Forces set before apply throughout: a force acts for dt.
    void Step(btScalar dt, int substeps);
    // The time over which boxes made outside Step sweep their bodies' motion.
    void SetSweepTime(btScalar h) { substep_ = h; }
    void updateAabbs() override;
    void UpdateAabb(btCollisionObject& object);

private:
    btScalar substep_ = btScalar(0.02);
};

}  // namespace engine
