#include "engine/physics/internal/SpeculativeBoxAlgorithm.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <new>

#include "engine/physics/internal/BoxContacts.h"
#include "engine/physics/internal/Sweep.h"

namespace engine {
namespace {

// However fast a body moves, contacts reach no farther: the pairs to test grow with the reach.
constexpr btScalar kMaxReach = 1;

bool Responds(const btCollisionObject& o) {
    return !(o.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

// The gap the two can close within a step of h: by their relative motion, or by the motion of
// either alone, since what the prediction moves may be held by other contacts (a note resting on
// a pile falls in the prediction as fast as one landing on it).
struct Reach {
    btScalar reach = 0;
    btScalar band = 0;  // how much nearer one point can come than another: by rotation
};

Reach ReachOf(const btCollisionObject& a, const btCollisionObject& b, btScalar h) {
    if (!Responds(a) || !Responds(b)) return {};
    const Sweep sa = Sweep::Of(a, h), sb = Sweep::Of(b, h);
    const btScalar move = btMax((sa.move - sb.move).length(), btMax(sa.move.length(), sb.move.length()));
    const btScalar band = kSpeculativeSlop + sa.turn + sb.turn;
    return {btMin(kMaxReach, move + band), band};
}

btVector3 Half(const btCollisionObjectWrapper& w) {
    return static_cast<const btBoxShape*>(w.getCollisionShape())->getHalfExtentsWithMargin();
}

}  // namespace

SpeculativeBoxAlgorithm::SpeculativeBoxAlgorithm(btPersistentManifold* shared,
                                                 const btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b)
    : btActivatingCollisionAlgorithm(ci, a, b),
      manifold_(shared),
      mayOwn_(!shared && m_dispatcher->needsCollision(a->getCollisionObject(), b->getCollisionObject())) {}

SpeculativeBoxAlgorithm::~SpeculativeBoxAlgorithm() {
    if (mayOwn_ && manifold_) m_dispatcher->releaseManifold(manifold_);
}

void SpeculativeBoxAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (mayOwn_ && manifold_) manifolds.push_back(manifold_);
}

void SpeculativeBoxAlgorithm::Separate() {
    if (filled_) manifold_->clearManifold();
    filled_ = false;
}

void SpeculativeBoxAlgorithm::processCollision(const btCollisionObjectWrapper* a,
                                               const btCollisionObjectWrapper* b,
                                               const btDispatcherInfo& info, btManifoldResult* result) {
    if (!manifold_ && !mayOwn_) return;
    const btCollisionObject& objectA = *a->getCollisionObject();
    const btCollisionObject& objectB = *b->getCollisionObject();
    const btScalar h = info.m_timeStep > 0 ? info.m_timeStep : btScalar(1) / 60;
    Reach reach = ReachOf(objectA, objectB, h);
    // A part of a compound shares the compound's manifold, which keeps Bullet's rules.
    if (!mayOwn_) reach.reach = btMin(reach.reach, manifold_->getContactBreakingThreshold());
    BoxContacts contacts;
    CollideBoxes(a->getWorldTransform(), Half(*a), b->getWorldTransform(), Half(*b), reach.reach, reach.band,
                 contacts);
    if (!mayOwn_) {
        result->setPersistentManifold(manifold_);
        for (int i = 0; i < contacts.count; ++i)
            result->addContactPoint(contacts.normalOnB, contacts.onB[i], contacts.distance[i]);
        return;
    }

    // Most pairs of a pile never come within reach: they get no manifold, and one left empty is not
    // touched again until it gets points (manifolds are large, and a pile has tens of thousands of
    // pairs).
    if (contacts.count == 0) {
        Separate();
        return;
    }
    if (!manifold_) manifold_ = m_dispatcher->getNewManifold(&objectA, &objectB);
    filled_ = true;
    result->setPersistentManifold(manifold_);
    // What the solver keeps of each point from step to step.
    struct Kept {
        btVector3 localA, frictionDir1, frictionDir2;
        btScalar impulse, prevRhs, lateral1, lateral2;
        int lifeTime;
        bool frictionDirs;
    };
    Kept old[MANIFOLD_CACHE_SIZE];
    const int oldCount = manifold_->getNumContacts();
    for (int i = 0; i < oldCount; ++i) {
        const btManifoldPoint& p = manifold_->getContactPoint(i);
        old[i] = {p.m_localPointA,
                  p.m_lateralFrictionDir1,
                  p.m_lateralFrictionDir2,
                  p.m_appliedImpulse,
                  p.m_prevRHS,
                  p.m_appliedImpulseLateral1,
                  p.m_appliedImpulseLateral2,
                  p.m_lifeTime,
                  (p.m_contactPointFlags & BT_CONTACT_FLAG_LATERAL_FRICTION_INITIALIZED) != 0};
    }
    bool taken[MANIFOLD_CACHE_SIZE] = {};
    manifold_->clearManifold();

    // The manifold names its bodies 0 and 1 in the order of the pair, its normal pointing to 0.
    const bool swapped = manifold_->getBody0() != &objectA;
    const btCollisionObject& body0 = swapped ? objectB : objectA;
    const btCollisionObject& body1 = swapped ? objectA : objectB;
    const btTransform& pose0 = swapped ? b->getWorldTransform() : a->getWorldTransform();
    const btTransform& pose1 = swapped ? a->getWorldTransform() : b->getWorldTransform();
    const btVector3 normal = swapped ? -contacts.normalOnB : contacts.normalOnB;
    const btScalar friction = btManifoldResult::calculateCombinedFriction(&body0, &body1);
    const btScalar restitution = btManifoldResult::calculateCombinedRestitution(&body0, &body1);
    const btScalar rolling = btManifoldResult::calculateCombinedRollingFriction(&body0, &body1);
    const btScalar spinning = btManifoldResult::calculateCombinedSpinningFriction(&body0, &body1);
    const btScalar match = manifold_->getContactBreakingThreshold();
    for (int i = 0; i < contacts.count; ++i) {
        const btScalar d = contacts.distance[i];
        const btVector3 onB = contacts.onB[i];
        const btVector3 onA = onB + contacts.normalOnB * d;
        const btVector3& p0 = swapped ? onB : onA;
        const btVector3& p1 = swapped ? onA : onB;
        btManifoldPoint pt(pose0.invXform(p0), pose1.invXform(p1), normal, d);
        pt.m_positionWorldOnA = p0;
        pt.m_positionWorldOnB = p1;
        pt.m_combinedFriction = friction;
        pt.m_combinedRestitution = restitution;
        pt.m_combinedRollingFriction = rolling;
        pt.m_combinedSpinningFriction = spinning;
        btPlaneSpace1(normal, pt.m_lateralFrictionDir1, pt.m_lateralFrictionDir2);
        int nearest = -1;
        btScalar best = match * match;
        for (int j = 0; j < oldCount; ++j) {
            const btScalar d2 = (old[j].localA - pt.m_localPointA).length2();
            if (!taken[j] && d2 < best) best = d2, nearest = j;
        }
        if (nearest >= 0) {
            const Kept& was = old[nearest];
            taken[nearest] = true;
            pt.m_appliedImpulse = was.impulse;
            pt.m_prevRHS = was.prevRhs;
            pt.m_appliedImpulseLateral1 = was.lateral1;
            pt.m_appliedImpulseLateral2 = was.lateral2;
            pt.m_lifeTime = was.lifeTime + 1;
            if (was.frictionDirs) {
                pt.m_lateralFrictionDir1 = was.frictionDir1;
                pt.m_lateralFrictionDir2 = was.frictionDir2;
                pt.m_contactPointFlags |= BT_CONTACT_FLAG_LATERAL_FRICTION_INITIALIZED;
            }
        }
        manifold_->addManifoldPoint(pt, true);
    }
}

btCollisionAlgorithm* SpeculativeBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
    const btCollisionObjectWrapper* b) {
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SpeculativeBoxAlgorithm));
    return new (memory) SpeculativeBoxAlgorithm(ci.m_manifold, ci, a, b);
}

}  // namespace engine
