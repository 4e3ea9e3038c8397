#include "engine/physics/internal/FreezeCheck.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <span>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderState.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Contacts whose normal points up by at least this (about 78 degrees from the vertical) carry weight.
constexpr float kSupportSlope = 0.2f;
// Overlap a freezing body keeps with its supports: touching, they keep their contact, and a
// support that moves away later finds the body it carried.
constexpr float kKeptDepth = 0.001f;
// How far inside the supporting area the centre of mass must lie.
constexpr float kSupportMargin = 0.001f;

// Static, frozen, or asleep without waiting to freeze.
bool Fixed(const WorldObject& object) {
    if (object.kind == WorldObject::Kind::Collider) return true;  // triggers never reach here
    const BodyState& b = static_cast<const BodyState&>(object);
    return b.frozen || (b.candidate < 0 && b.dynamic() && b.body->getActivationState() == ISLAND_SLEEPING);
}

double Cross(double ox, double oy, double ax, double ay, double bx, double by) {
    return (ax - ox) * (by - oy) - (ay - oy) * (bx - ox);
}

// Whether the centre lies inside the convex hull of the points seen along `up`, by the margin.
bool Holds(std::span<btVector3> points, const btVector3& centre, const btVector3& up) {
    if (points.size() < 3) return false;
    btVector3 u, v;
    btPlaneSpace1(up, u, v);
    struct P {
        double x, y;
    };
    std::vector<P> flat;
    flat.reserve(points.size());
    for (const btVector3& p : points) flat.push_back({p.dot(u), p.dot(v)});
    std::sort(flat.begin(), flat.end(), [](P a, P b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    // Andrew's monotone chain, counter-clockwise.
    std::vector<P> hull(2 * flat.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < flat.size(); ++i) {
        while (k >= 2 &&
               Cross(hull[k - 2].x, hull[k - 2].y, hull[k - 1].x, hull[k - 1].y, flat[i].x, flat[i].y) <= 0)
            --k;
        hull[k++] = flat[i];
    }
    for (std::size_t i = flat.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t &&
               Cross(hull[k - 2].x, hull[k - 2].y, hull[k - 1].x, hull[k - 1].y, flat[i].x, flat[i].y) <= 0)
            --k;
        hull[k++] = flat[i];
    }
    if (k < 4) return false;  // a point or a line: balanced on a corner or an edge
    const P c{centre.dot(u), centre.dot(v)};
    for (std::size_t i = 0; i + 1 < k; ++i) {
        const double ex = hull[i + 1].x - hull[i].x, ey = hull[i + 1].y - hull[i].y;
        if (Cross(hull[i].x, hull[i].y, hull[i + 1].x, hull[i + 1].y, c.x, c.y) <
            kSupportMargin * std::sqrt(ex * ex + ey * ey))
            return false;
    }
    return true;
}

// Fixed, or moving no faster than a settled body.
bool Steady(const WorldObject& object) {
    if (Fixed(object)) return true;
    const BodyState& b = static_cast<const BodyState&>(object);
    const PhysicsSettings& settings = b.physics->settings();
    return b.body->getLinearVelocity().length2() < settings.sleepLinearSpeed * settings.sleepLinearSpeed &&
           b.body->getAngularVelocity().length2() < settings.sleepAngularSpeed * settings.sleepAngularSpeed;
}

}  // namespace

void FreezeCheck::Add(BodyState& b) {
    b.candidate = static_cast<int>(candidates_.size());
    candidates_.push_back(&b);
}

void FreezeCheck::Contact(const btPersistentManifold& m, WorldObject& a, WorldObject& b) {
    Side(m, a, b, true);
    Side(m, b, a, false);
}

void FreezeCheck::Side(const btPersistentManifold& m, WorldObject& self, WorldObject& other, bool selfIsA) {
    BodyState* b = self.AsBody();
    if (!b || b->candidate < 0) return;
    const btVector3 up = ToBt(-b->physics->settings().gravity).normalized();
    for (int j = 0; j < m.getNumContacts(); ++j) {
        const btManifoldPoint& pt = m.getContactPoint(j);
        // The normal points from B to A.
        const btVector3 n = selfIsA ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB;
        contacts_.push_back({b->candidate, &other,
                             selfIsA ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA(), n,
                             -pt.getDistance(), n.dot(up) > kSupportSlope});
    }
}

void FreezeCheck::Resolve(PhysicsWorldImpl& world) {
    std::stable_sort(contacts_.begin(), contacts_.end(),
                     [](const Touch& x, const Touch& y) { return x.candidate < y.candidate; });
    std::vector<std::size_t>& starts = starts_;
    starts.assign(candidates_.size() + 1, contacts_.size());
    for (std::size_t k = contacts_.size(); k-- > 0;) starts[contacts_[k].candidate] = k;
    for (std::size_t i = candidates_.size(); i-- > 0;) starts[i] = std::min(starts[i], starts[i + 1]);

    const PhysicsSettings& settings = world.settings();
    const bool weightless = settings.gravity == Vector3{};
    const btVector3 up = weightless ? btVector3(0, 1, 0) : ToBt(-settings.gravity).normalized();
    // Lowest first, so that a body can freeze on one frozen just before it.
    order_ = candidates_;
    std::stable_sort(order_.begin(), order_.end(), [&](const BodyState* x, const BodyState* y) {
        return x->body->getCenterOfMassPosition().dot(up) < y->body->getCenterOfMassPosition().dot(up);
    });
    for (BodyState* b : order_) {
        const std::size_t first = starts[b->candidate], last = starts[b->candidate + 1];
        bool waits = false;
        scratch_.clear();
        for (std::size_t k = first; k < last && !waits; ++k) {
            const Touch& t = contacts_[k];
            if (!t.support) continue;
            waits = !Steady(*t.other);
            scratch_.push_back(t.at);
        }
        const bool held = !waits && (weightless || !b->rigidbody->useGravity() ||
                                     Holds(scratch_, b->body->getCenterOfMassPosition(), up));
        // The smallest move that lifts it out of what it sank into below, found by projecting on each
        // support in turn (a support by its mean depth: lifting a tilted body by its deepest corner
        // would open a gap under the others); a support frozen this step has moved up by its own
        // clearance.
        btVector3 clear(0, 0, 0);
        for (int pass = 0; held && pass < 2; ++pass)
            for (std::size_t k = first; k < last;) {
                const WorldObject* other = contacts_[k].other;
                btVector3 normal(0, 0, 0);
                btScalar depth = 0;
                int points = 0;
                for (; k < last && contacts_[k].other == other; ++k) {
                    normal += contacts_[k].normal;
                    depth += contacts_[k].depth;
                    ++points;
                }
                if (normal.dot(up) <= 0 || !Fixed(*other)) continue;
                normal.normalize();
                depth /= points;
                if (other->kind == WorldObject::Kind::Body)
                    depth += normal.dot(static_cast<const BodyState*>(other)->cleared);
                const btScalar left = depth - kKeptDepth - normal.dot(clear);
                if (left > 0) clear += normal * left;
            }
        if (held) {
            if (!clear.fuzzyZero()) {
                btTransform pose = b->body->getWorldTransform();
                pose.setOrigin(pose.getOrigin() + clear);
                world.Place(*b, pose);
            }
            b->cleared = clear;
            world.Freeze(*b);
            continue;
        }
        // It must not fall asleep where it is either: it stays a candidate for the next step.
        btRigidBody& body = *b->body;
        body.setDeactivationTime(settings.sleepTime - world.fixedDeltaTime() / 2);
        if (body.getActivationState() != ACTIVE_TAG) body.forceActivationState(ACTIVE_TAG);
    }
    for (BodyState* b : candidates_) {
        b->candidate = -1;
        b->cleared.setZero();
    }
    candidates_.clear();
    contacts_.clear();
}

}  // namespace engine
