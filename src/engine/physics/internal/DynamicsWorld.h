#pragma once

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <span>

namespace engine {

// Bullet's discrete world with boxes in the broadphase that follow each body's motion. Bullet
// widens every box by a fixed 2 cm so that contacts are found before bodies touch; in a pile of
// thin notes that reaches two layers up and down and multiplies the pairs to test, and a fast
// note still crosses it within a step. Here a box grows by the small speculative slop, and
// stretches along the way its body can move within the step (see Sweep), so that contacts are
// found before bodies touch however fast they move. Other shapes than boxes keep a margin of their
// contact threshold, which their Bullet algorithms use.
// A step can also go at two paces: some bodies in substeps, the others in one step whole.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Simulates dt in `substeps` equal steps. Forces set before apply throughout: a force acts for dt.
    void Step(btScalar dt, int substeps);
    // Simulates dt for the `whole` bodies in one step, then for the others in `substeps`: each
    // group waits while the other moves, as if it were not there. The groups share no pairs.
    void Step(btScalar dt, int substeps, std::span<btRigidBody* const> whole,
              std::span<btRigidBody* const> fine);
    // The time over which boxes made outside Step sweep their bodies' motion.
    void SetSweepTime(btScalar h) { substep_ = h; }
    void updateAabbs() override;
    // Bullet's integration with the engine's sine and cosine (see Trig.h), so that bodies turn the
    // same on every build. Continuous collision (unused here) is left out.
    void predictUnconstraintMotion(btScalar timeStep) override;
    void integrateTransforms(btScalar timeStep) override;
    void UpdateAabb(btCollisionObject& object);

private:
    // Takes the bodies out of the steps that follow until Release, which puts them back as they were.
    void Hold(std::span<btRigidBody* const> bodies);
    void Release();

    struct Held {
        btRigidBody* body;
        btVector3 velocity, spin;
        int state;
        btScalar deactivation;
    };

    btScalar substep_ = btScalar(0.02);
    btAlignedObjectArray<Held> held_;
    btAlignedObjectArray<btRigidBody*> bodies_;  // all of m_nonStaticRigidBodies while some are held
};

}  // namespace engine
