#include "engine/physics/internal/FreezeCheck.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <optional>
#include <span>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderState.h"
#include "engine/physics/internal/Penetration.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"
#include "engine/physics/internal/Touch.h"

namespace engine {
namespace {

// How far inside the supporting area the centre of mass must lie.
constexpr float kSupportMargin = 0.001f;
// The cosine of the steepest slope a body freezes on: about 11 degrees. A pile settling for real is
// shaken by each note that lands on it, and notes on steeper slopes creep down; frozen, they would
// stand, and the pile would grow steep and tall.
constexpr float kSteepSlope = 0.98f;
// How little a resting body moves while it is watched for staying put.
constexpr float kStillMove = 0.002f;  // m
constexpr float kStillTurn = 0.02f;   // rad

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
// `flat` and `hull` are scratch buffers, kept so that the check allocates nothing once warm.
bool Holds(std::span<btVector3> points, const btVector3& centre, const btVector3& up,
           std::vector<FlatPoint>& flat, std::vector<FlatPoint>& hull) {
    if (points.size() < 3) return false;
    btVector3 u, v;
    btPlaneSpace1(up, u, v);
    using P = FlatPoint;
    flat.clear();
    for (const btVector3& p : points) flat.push_back({p.dot(u), p.dot(v)});
    std::sort(flat.begin(), flat.end(), [](P a, P b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    // Andrew's monotone chain, counter-clockwise.
    hull.resize(2 * flat.size());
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

// A body that rests where it is for a sleep time, though its supports alone do not hold its centre
// of mass, is held by something else (a note on it, pressing its other end down); one that tips
// over moves on.
bool StaysPut(BodyState& b, const PhysicsWorldImpl& world) {
    const btTransform& pose = b.body->getWorldTransform();
    const bool still = b.watched &&
                       (pose.getOrigin() - b.stillPose.getOrigin()).length2() < kStillMove * kStillMove &&
                       pose.getRotation().angleShortestPath(b.stillPose.getRotation()) < kStillTurn;
    if (!still) {
        b.watched = true;
        b.stillPose = pose;
        b.stillSince = world.stepCount();
        return false;
    }
    return (world.stepCount() - b.stillSince) * world.fixedDeltaTime() >= world.settings().sleepTime;
}

// The deepest overlap of the body's boxes, moved by `shift`, with the other's, exactly; none when
// either has other shapes.
std::optional<btScalar> BoxOverlap(const BodyState& b, const btVector3& shift, const WorldObject& other) {
    const ColliderState* single =
        other.kind == WorldObject::Kind::Collider ? static_cast<const ColliderState*>(&other) : nullptr;
    const std::span<ColliderState* const> theirs =
        single ? std::span<ColliderState* const>(const_cast<ColliderState* const*>(&single), 1)
               : std::span<ColliderState* const>(static_cast<const BodyState&>(other).solids);
    std::optional<btScalar> deepest;
    for (const ColliderState* mine : b.solids) {
        if (mine->world.kind != ShapeGeometry::Kind::Box) return std::nullopt;
        ShapeGeometry moved = mine->world;
        moved.position = moved.position + FromBt(shift);
        for (const ColliderState* c : theirs) {
            if (c->world.kind != ShapeGeometry::Kind::Box) return std::nullopt;
            const btScalar depth = BoxPenetration(moved, c->world);
            if (!deepest || depth > *deepest) deepest = depth;
        }
    }
    return deepest;
}

}  // namespace

// Whether the lift leaves the body clear of what is fixed around it. One that sank into a fixed
// neighbour waits until the solver has pushed it out: frozen together they would keep the overlap.
// A fixed neighbour above wakes, or a body caught between two fixed ones could never get out. An
// awake neighbour is pushed out of it once it is frozen.
bool FreezeCheck::Clear(const BodyState& b, std::size_t first, std::size_t last, const btVector3& lift,
                        const btVector3& up, PhysicsWorldImpl& world) {
    bool clear = true;
    for (std::size_t k = first; k < last;) {
        const WorldObject* other = contacts_[k].other;
        const BodyState* otherBody =
            other->kind == WorldObject::Kind::Body ? static_cast<const BodyState*>(other) : nullptr;
        btScalar depth = 0;
        btVector3 normal(0, 0, 0);
        for (; k < last && contacts_[k].other == other; ++k) {
            const Touch& t = contacts_[k];
            depth = std::max(
                depth, t.depth - t.normal.dot(lift) + (otherBody ? t.normal.dot(otherBody->cleared) : 0));
            normal += t.normal;
        }
        if (!Fixed(*other)) continue;
        if (const std::optional<btScalar> exact = BoxOverlap(b, lift, *other)) depth = *exact;
        if (depth <= kRestingOverlap) continue;
        clear = false;
        if (otherBody && otherBody->dynamic() && normal.normalized().dot(up) < -kSupportSlope)
            world.Thaw(*const_cast<BodyState*>(otherBody));
    }
    return clear;
}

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
        const btScalar distance = DistanceNow(m, pt);
        if (distance > kTouchDistance) continue;
        // The normal points from B to A.
        const btVector3 n = selfIsA ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB;
        const btVector3 at = selfIsA ? m.getBody1()->getWorldTransform()(pt.m_localPointB)
                                     : m.getBody0()->getWorldTransform()(pt.m_localPointA);
        contacts_.push_back({b->candidate, &other, at, n, -distance, n.dot(up) > kSupportSlope,
                             static_cast<int>(contacts_.size())});
    }
}

void FreezeCheck::Resolve(PhysicsWorldImpl& world) {
    // Sorts keep ties in their order by their index, without the buffer std::stable_sort allocates.
    std::sort(contacts_.begin(), contacts_.end(), [](const Touch& x, const Touch& y) {
        return x.candidate != y.candidate ? x.candidate < y.candidate : x.seq < y.seq;
    });
    std::vector<std::size_t>& starts = starts_;
    starts.assign(candidates_.size() + 1, contacts_.size());
    for (std::size_t k = contacts_.size(); k-- > 0;) starts[contacts_[k].candidate] = k;
    for (std::size_t i = candidates_.size(); i-- > 0;) starts[i] = std::min(starts[i], starts[i + 1]);

    const PhysicsSettings& settings = world.settings();
    const bool weightless = settings.gravity == Vector3{};
    const btVector3 up = weightless ? btVector3(0, 1, 0) : ToBt(-settings.gravity).normalized();
    // Lowest first, so that a body can freeze on one frozen just before it.
    order_ = candidates_;
    std::sort(order_.begin(), order_.end(), [&](const BodyState* x, const BodyState* y) {
        const btScalar hx = x->body->getCenterOfMassPosition().dot(up);
        const btScalar hy = y->body->getCenterOfMassPosition().dot(up);
        return hx != hy ? hx < hy : x->candidate < y->candidate;
    });
    for (BodyState* b : order_) {
        const std::size_t first = starts[b->candidate], last = starts[b->candidate + 1];
        bool waits = false;
        scratch_.clear();
        btVector3 slope(0, 0, 0);
        for (std::size_t k = first; k < last && !waits; ++k) {
            const Touch& t = contacts_[k];
            if (!t.support) continue;
            waits = !Steady(*t.other);
            scratch_.push_back(t.at);
            slope += t.normal;
        }
        // On a steep slope it slides on rather than stands (see Slip).
        const bool steep = world.Slip(*b, !weightless && b->rigidbody->useGravity() && !slope.fuzzyZero() &&
                                              slope.normalized().dot(up) < kSteepSlope);
        // One that does not slide even so is wedged where it is: it freezes once it stays put.
        const bool held =
            !waits && (steep ? StaysPut(*b, world)
                             : weightless || !b->rigidbody->useGravity() ||
                                   Holds(scratch_, b->body->getCenterOfMassPosition(), up, flat_, hull_) ||
                                   StaysPut(*b, world));
        // The smallest move that lifts it out of what it sank into below, found by projecting on each
        // support in turn: by the exact overlap of boxes (a tilted note comes clear of its deepest
        // corner), else by the mean depth of the contacts, less what a support frozen this step
        // moved up itself.
        btVector3 clear(0, 0, 0);
        for (int pass = 0; held && pass < 3; ++pass)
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
                if (normal.dot(up) <= 0) continue;
                normal.normalize();
                depth /= points;
                if (other->kind == WorldObject::Kind::Body)
                    depth += normal.dot(static_cast<const BodyState*>(other)->cleared);
                depth -= normal.dot(clear);
                if (const std::optional<btScalar> exact = BoxOverlap(*b, clear, *other)) depth = *exact;
                if (depth > 0) clear += normal * depth;
            }
        if (held && Clear(*b, first, last, clear, up, world)) {
            b->watched = false;
            if (!clear.fuzzyZero()) {
                btTransform pose = b->body->getWorldTransform();
                pose.setOrigin(pose.getOrigin() + clear);
                world.Place(*b, pose);
            }
            b->cleared = clear;
            world.Freeze(*b);
            continue;
        }
        // It must not fall asleep where it is either, not even between the substeps of the next
        // step: it stays a candidate for the step after.
        btRigidBody& body = *b->body;
        body.setDeactivationTime(settings.sleepTime - world.fixedDeltaTime());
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
