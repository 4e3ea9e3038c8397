#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <vector>

namespace engine {

// Bullet's sequential impulse solver, with two things for piles of thin bodies.
// It visits the contacts of each group from the bottom up, so that what holds a body up is solved
// before the contacts that lean on it.
// Then it propagates the shock: again from the bottom up, each body that rests on another is kept
// from closing on it faster than their gap allows, as if the one below could not give way (the
// idea of Guendelman, Bridson and Fedkiw, 2003). Left to a few iterations, a stack of equal bodies
// carries only part of its weight; a note 6 mm thick sinks into the one below by several
// millimetres a step. The pass only ever stops a body moving down onto its support: it never
// lifts one, so it adds no energy.
class ContactSolver final : public btSequentialImpulseConstraintSolver {
public:
    btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                        int numManifolds, btTypedConstraint** constraints, int numConstraints,
                        const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                        btDispatcher* dispatcher) override;

    // Against gravity; zero in a weightless world, where nothing rests on anything.
    void SetUp(const btVector3& up) { up_ = up; }

private:
    void PropagateShock(btScalar h);

    struct Entry {
        btScalar height;
        btPersistentManifold* manifold;
        int index;  // in the group
    };
    btVector3 up_{0, 1, 0};
    std::vector<Entry> order_;
};

}  // namespace engine
