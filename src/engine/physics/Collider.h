#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {

class Rigidbody;
struct ColliderState;

// The settings every collider has, which copies (Instantiate) take whole; each shape adds its own.
struct ColliderDef {
    Vector3 center;  // in the object's local space
    float friction = 0.6f;
    float bounciness = 0;
    bool isTrigger = false;
    bool operator==(const ColliderDef&) const = default;
};

// Base of the shapes. A collider belongs to the nearest enabled Rigidbody on its object or a parent;
// without one it is static. The object's world scale scales the shape; its layer decides what it
// collides with (PhysicsWorld::SetLayerCollision). Triggers never push: they report overlaps to the
// components of both objects that implement TriggerListener.
class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& other) : Component(other), def_(other.def_) {}
    Collider& operator=(const Collider&) = delete;
    ~Collider() override;

    const ColliderDef& def() const { return def_; }

    bool isTrigger() const { return def_.isTrigger; }
    void SetIsTrigger(bool trigger);
    Vector3 center() const { return def_.center; }
    void SetCenter(Vector3 center);
    float friction() const { return def_.friction; }
    void SetFriction(float friction);
    float bounciness() const { return def_.bounciness; }
    void SetBounciness(float bounciness);

    Rigidbody* attachedRigidbody() const;
    // The point of the collider nearest to `position`; `position` itself when inside.
    Vector3 ClosestPoint(Vector3 position) const;
    Bounds bounds() const;
    // The shape in world space, from the current transform.
    ShapeGeometry worldGeometry() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shape in the object's own frame, scaled by the object's world scale.
    virtual ShapeGeometry LocalGeometry(Vector3 scale) const = 0;
    void ShapeChanged();  // derived setters call this

private:
    friend class PhysicsWorldImpl;

    ColliderDef def_;
    ColliderState* state_ = nullptr;
};

}  // namespace engine
