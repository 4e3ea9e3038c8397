#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

#include "engine/physics/ShapeGeometry.h"
#include "engine/physics/internal/WorldObject.h"

namespace engine {

class Collider;
class PhysicsWorldImpl;
struct PhysicsSettings;

// The world's side of an enabled Collider. A solid collider of a body is a shape in that body; any
// other collider (static, or a trigger) has a collision object of its own. A trigger of a body
// follows the body's pose.
struct ColliderState : WorldObject {
    ColliderState(Collider& c, PhysicsWorldImpl& w, uint64_t creationOrder);

    bool ownsObject() const { return object != nullptr; }
    // Builds the Bullet shape for `local` (already scaled), keeping the one it has when that fits.
    void BuildShape(const PhysicsSettings& settings);
    // World pose of the shape's own object from the frame it is placed in.
    btTransform ObjectTransform() const;

    Collider* collider;
    PhysicsWorldImpl* physics;  // the world it is registered with
    bool isTrigger = false;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // own object: static colliders and triggers
    bool inWorld = false;
    ShapeGeometry built;  // the sizes `shape` was built for
    float builtMargin = 0;
    int childIndex = -1;      // index in the owner's compound shape
    ShapeGeometry local;      // relative to the owner body's frame, or to its own object's frame
    ShapeGeometry world;      // cached world geometry for queries
    Vector3 scale{1, 1, 1};   // world scale the shape was built for
    bool pending = false;     // listed for a rebuild at the next flush
    bool moved = false;       // listed to follow its transform
    bool reshape = false;     // its pose relative to its body changed
    uint32_t queryStamp = 0;  // lets a query report each collider once without a set
    std::size_t index = 0;    // in the world's collider list
};

}  // namespace engine
