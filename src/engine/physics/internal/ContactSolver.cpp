#include "engine/physics/internal/ContactSolver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <limits>

#include "engine/physics/internal/Touch.h"

namespace engine {
namespace {

// Sweeps of the shock pass: a body touches what is below it at several points, and a push at one
// turns it at the others.
constexpr int kShockPasses = 4;

}  // namespace

btScalar ContactSolver::solveGroup(btCollisionObject** bodies, int numBodies,
                                   btPersistentManifold** manifolds, int numManifolds,
                                   btTypedConstraint** constraints, int numConstraints,
                                   const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                                   btDispatcher* dispatcher) {
    // Manifolds without points give the solver nothing to do, yet would make it set up both of their
    // bodies: they are left out.
    order_.clear();
    for (int i = 0; i < numManifolds; ++i) {
        btPersistentManifold* m = manifolds[i];
        if (m->getNumContacts() == 0) continue;
        btScalar low = std::numeric_limits<btScalar>::infinity();
        for (int j = 0; j < m->getNumContacts(); ++j)
            low = std::min(low, m->getContactPoint(j).m_positionWorldOnB.dot(up_));
        order_.push_back({low, m, static_cast<int>(order_.size())});
    }
    // Ties keep their order: a stable sort without the buffer std::stable_sort allocates each call.
    std::sort(order_.begin(), order_.end(), [](const Entry& a, const Entry& b) {
        return a.height != b.height ? a.height < b.height : a.index < b.index;
    });
    for (std::size_t i = 0; i < order_.size(); ++i) manifolds[i] = order_[i].manifold;
    numManifolds = static_cast<int>(order_.size());
    const btScalar residual = btSequentialImpulseConstraintSolver::solveGroup(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer,
        dispatcher);
    if (!up_.fuzzyZero()) PropagateShock(info.m_timeStep);
    return residual;
}

void ContactSolver::PropagateShock(btScalar h) {
    bool pushed = true;
    for (int pass = 0; pass < kShockPasses && pushed; ++pass) {
        pushed = false;
        for (const Entry& e : order_) {
            const btPersistentManifold& m = *e.manifold;
            btRigidBody* a = const_cast<btRigidBody*>(btRigidBody::upcast(m.getBody0()));
            btRigidBody* b = const_cast<btRigidBody*>(btRigidBody::upcast(m.getBody1()));
            for (int j = 0; j < m.getNumContacts(); ++j) {
                const btManifoldPoint& pt = m.getContactPoint(j);
                // The normal points from body 1 to body 0: body 0 is the upper one when it points up.
                const btScalar slope = pt.m_normalWorldOnB.dot(up_);
                if (btFabs(slope) < kSupportSlope) continue;
                const bool aboveIsA = slope > 0;
                btRigidBody* upper = aboveIsA ? a : b;
                const btRigidBody* lower = aboveIsA ? b : a;
                if (!upper || upper->getInvMass() == 0) continue;
                const btVector3 away = aboveIsA ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB;
                const btVector3 r = (aboveIsA ? pt.m_positionWorldOnA : pt.m_positionWorldOnB) -
                                    upper->getCenterOfMassPosition();
                // Closing speed on the support, counting the support's own motion only downwards.
                btScalar speed = upper->getVelocityInLocalPoint(r).dot(away);
                if (lower) {
                    const btVector3 at = (aboveIsA ? pt.m_positionWorldOnB : pt.m_positionWorldOnA) -
                                         lower->getCenterOfMassPosition();
                    speed -= std::min(btScalar(0), lower->getVelocityInLocalPoint(at).dot(away));
                }
                const btScalar allowed = -std::max(pt.getDistance(), btScalar(0)) / h;
                if (speed >= allowed) continue;
                const btVector3 rn = r.cross(away);
                const btScalar k = upper->getInvMass() + rn.dot(upper->getInvInertiaTensorWorld() * rn);
                upper->applyImpulse(away * ((allowed - speed) / k), r);
                pushed = true;
            }
        }
    }
}

}  // namespace engine
