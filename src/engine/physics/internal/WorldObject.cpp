/*
 * Leads from a Bullet object back to its WorldObject through the user pointer, and from there to
 * the body or collider state that kind names, or null.
 */
#include "engine/physics/internal/WorldObject.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/ColliderState.h"

namespace engine {

BodyState* WorldObject::AsBody() {
    return kind == Kind::Body ? static_cast<BodyState*>(this) : nullptr;
}

ColliderState* WorldObject::AsCollider() {
    return kind == Kind::Collider ? static_cast<ColliderState*>(this) : nullptr;
}

WorldObject* WorldObject::Of(const btCollisionObject* object) {
    return static_cast<WorldObject*>(object->getUserPointer());
}

}  // namespace engine
