/*
 * Turns the sizes in `local` into a Bullet shape and the pose in `world` into a Bullet transform.
 * Both must be filled in before the calls that read them. BuildShape records the sizes and margin
 * it built for, and later calls compare against that record.
 */
#include "engine/physics/internal/ColliderState.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace engine {
namespace {
constexpr float kMinExtent = 1e-4f;
}

ColliderState::ColliderState(Collider& c, PhysicsWorldImpl& w, uint64_t creationOrder)
    : WorldObject(Kind::Collider, creationOrder, w.partnerStorage()), collider(&c), physics(&w) {}

void ColliderState::BuildShape(const PhysicsSettings& settings) {
    // A pooled object that comes back with the same shape keeps its Bullet shape.
    const float margin = settings.maxMargin;
    // Only sizes, axis and margin count: a collider whose local position or rotation alone changed
    // keeps its shape.
    if (shape && built.kind == local.kind && built.halfExtents == local.halfExtents &&
        built.radius == local.radius && built.halfLength == local.halfLength && built.axis == local.axis &&
        builtMargin == margin)
        return;
    built = local;
    builtMargin = margin;
    // Each case replaces `shape`, which destroys the old one: whatever still points at that must
    // be given the new one.
    switch (local.kind) {
        case ShapeGeometry::Kind::Box: {
            Vector3 h = local.halfExtents;
            h = {std::max(h.x, kMinExtent), std::max(h.y, kMinExtent), std::max(h.z, kMinExtent)};
            // Half extents of 0.05, 0.03 and 0.005 with a maximum margin of 0.01 give a margin of
            // 0.2 * 0.005 = 0.001.
            auto box = std::make_unique<btBoxShape>(ToBt(h));
            // Bullet keeps the margin inside the box; a default 4 cm margin would swallow a 1 cm note.
            box->setMargin(std::min(margin, 0.2f * std::min({h.x, h.y, h.z})));
            shape = std::move(box);
            break;
        }
        case ShapeGeometry::Kind::Sphere:
            shape = std::make_unique<btSphereShape>(std::max(local.radius, kMinExtent));
            break;
        case ShapeGeometry::Kind::Capsule: {
            float r = std::max(local.radius, kMinExtent);
            // The distance between the centres of the caps: radius 0.5 and half length 0.5 give
            // height 1, and 2 from tip to tip.
            float height = 2 * local.halfLength;
            if (height < kMinExtent)
                shape = std::make_unique<btSphereShape>(r);
            else if (local.axis == 0)
                shape = std::make_unique<btCapsuleShapeX>(r, height);
            else if (local.axis == 2)
                shape = std::make_unique<btCapsuleShapeZ>(r, height);
            else
                shape = std::make_unique<btCapsuleShape>(r, height);
            break;
        }
    }
    shape->setUserPointer(this);
}

btTransform ColliderState::ObjectTransform() const {
    return ToBt(world.position, world.rotation);
}

}  // namespace engine
