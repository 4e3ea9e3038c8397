#include "engine/physics/internal/FrozenContacts.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace engine {
namespace {

constexpr int kSearchSteps = 6;

// Depth beyond which a body counts as sunk in rather than resting: half the thinner one's half
// thickness, at most 4 mm.
float SinkDepth(const BodyState& a, const BodyState& b) {
    return std::min(0.004f, 0.5f * std::min(a.thinHalf, b.thinHalf));
}

struct DeepestPoint : btCollisionWorld::ContactResultCallback {
    btScalar deepest = 0;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        deepest = std::max(deepest, -cp.getDistance());
        return 0;
    }
};

btTransform Between(const btTransform& a, const btTransform& b, btScalar t) {
    return btTransform(a.getRotation().slerp(b.getRotation(), t), a.getOrigin().lerp(b.getOrigin(), t));
}

// The face normal of the frozen body's box that faces the motion, else the motion reversed.
btVector3 FacingNormal(const BodyState& frozen, const btVector3& motion) {
    const btCollisionShape* shape = frozen.body->getCollisionShape();
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return -motion.normalized();
    const btMatrix3x3& basis = frozen.body->getWorldTransform().getBasis();
    btVector3 best = basis.getColumn(0);
    for (int i = 1; i < 3; ++i)
        if (std::abs(basis.getColumn(i).dot(motion)) > std::abs(best.dot(motion))) best = basis.getColumn(i);
    return best.dot(motion) > 0 ? -best : best;
}

}  // namespace

void FrozenContacts::Begin() {
    thaw_.clear();
    sank_.clear();
}

void FrozenContacts::Check(BodyState& mover, BodyState& frozen, const btPersistentManifold& m, bool moverIsA,
                           const PhysicsWorldImpl& world) {
    if (mover.heldStep == world.stepCount()) {
        thaw_.push_back(&frozen);
        return;
    }
    const PhysicsSettings& settings = world.settings();
    float share = 1;  // kinematic movers push with all their speed
    if (!mover.immovable())
        share = mover.rigidbody->mass() / (mover.rigidbody->mass() + frozen.rigidbody->mass());
    const float hit = settings.wakeSpeed * settings.wakeSpeed / (share * share);
    const float drift = settings.sleepLinearSpeed * settings.sleepLinearSpeed;
    const btVector3 gravity = ToBt(settings.gravity);
    const btVector3 up = gravity.fuzzyZero() ? btVector3(0, 0, 0) : -gravity.normalized();
    const btScalar reach = mover.velocityBefore.length() * world.fixedDeltaTime();
    const float sinkDepth = SinkDepth(mover, frozen);
    bool sank = false, thaw = false;
    for (int j = 0; j < m.getNumContacts(); ++j) {
        const btManifoldPoint& pt = m.getContactPoint(j);
        btVector3 at = (moverIsA ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB()) -
                       mover.body->getCenterOfMassPosition();
        float before = (mover.velocityBefore + mover.angularVelocityBefore.cross(at)).length2();
        float after = mover.body->getVelocityInLocalPoint(at).length2();
        const float depth = -pt.getDistance();
        sank = sank || (depth > sinkDepth && reach > depth && !mover.immovable());
        thaw = thaw || std::max(before, after) > hit;
        // The normal points from B to A; the frozen body rests on the mover when it points up to it.
        float lift = pt.m_normalWorldOnB.dot(up) * (moverIsA ? -1.0f : 1.0f);
        thaw = thaw || (lift > 0.7f && after > drift);
    }
    // A hard hit that also sank in does both: the bodies meet again at first touch, both awake.
    if (sank) sank_.push_back({&mover, &frozen});
    if (thaw) thaw_.push_back(&frozen);
}

void FrozenContacts::Resolve(PhysicsWorldImpl& world) {
    std::sort(sank_.begin(), sank_.end(), [](const auto& x, const auto& y) {
        return x.first->order != y.first->order ? x.first->order < y.first->order
                                                : x.second->order < y.second->order;
    });
    for (std::size_t i = 0; i < sank_.size();) {
        std::size_t j = i;
        while (j < sank_.size() && sank_[j].first == sank_[i].first) ++j;
        if (!MoveBack(world, *sank_[i].first, i, j))
            for (std::size_t k = i; k < j; ++k) thaw_.push_back(sank_[k].second);
        i = j;
    }
    for (BodyState* b : thaw_) world.Thaw(*b);
}

bool FrozenContacts::MoveBack(PhysicsWorldImpl& world, BodyState& mover, std::size_t first,
                              std::size_t last) {
    btRigidBody& body = *mover.body;
    const btTransform end = body.getWorldTransform();
    auto sunk = [&](const btTransform& pose) {
        body.setWorldTransform(pose);
        for (std::size_t k = first; k < last; ++k) {
            DeepestPoint deepest;
            world.dynamics().contactPairTest(&body, sank_[k].second->body.get(), deepest);
            if (deepest.deepest > SinkDepth(mover, *sank_[k].second) / 2) return true;
        }
        return false;
    };
    // The move that sank it was the previous step's; this step found the contact.
    const btTransform& from = mover.poseEarlier;
    const btTransform& to = mover.poseBefore;
    if (sunk(from)) {
        body.setWorldTransform(end);
        return false;
    }
    // Bisect that move for the last pose that does not sink in.
    btScalar free = 0, deep = 1;
    for (int i = 0; i < kSearchSteps; ++i) {
        btScalar mid = (free + deep) / 2;
        (sunk(Between(from, to, mid)) ? deep : free) = mid;
    }
    btVector3 n = FacingNormal(*sank_[first].second, to.getOrigin() - from.getOrigin());
    btVector3 v = body.getLinearVelocity();
    if (v.dot(n) < 0) body.setLinearVelocity(v - n * v.dot(n));
    // Its contacts from inside would pull it back in: start them afresh.
    for (std::size_t k = first; k < last; ++k) world.ForgetPair(*mover.body, *sank_[k].second->body);
    world.Place(mover, Between(from, to, free));
    return true;
}

}  // namespace engine
