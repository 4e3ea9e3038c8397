/*
 * Declares a collider that adds a radius to the common collider settings and supplies its shape
 * through LocalGeometry. Changes go through SetRadius, since writing the field alone would not
 * announce the new shape.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// The settings of a SphereCollider beyond those of every collider.
struct SphereColliderDef {
    float radius = 0.5f;
    bool operator==(const SphereColliderDef&) const = default;
};

class SphereCollider final : public ComponentT<SphereCollider, Collider> {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider& other) : ComponentT(other), shapeDef_(other.shapeDef_) {}

    const SphereColliderDef& shapeDef() const { return shapeDef_; }
    float radius() const { return shapeDef_.radius; }
    void SetRadius(float radius);

protected:
    // Takes the scale as an argument, so the stored radius stays unscaled.
    ShapeGeometry LocalGeometry(Vector3 scale) const override;

private:
    SphereColliderDef shapeDef_;
};

}  // namespace engine
