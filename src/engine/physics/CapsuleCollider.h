#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// The settings of a CapsuleCollider beyond those of every collider.
struct CapsuleColliderDef {
    float radius = 0.5f;
    float height = 2;   // both caps included
    int direction = 1;  // 0 = x, 1 = y, 2 = z
    bool operator==(const CapsuleColliderDef&) const = default;
};

// A capsule along one local axis.
class CapsuleCollider final : public ComponentT<CapsuleCollider, Collider> {
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider& other) : ComponentT(other), shapeDef_(other.shapeDef_) {}

    const CapsuleColliderDef& shapeDef() const { return shapeDef_; }
    float radius() const { return shapeDef_.radius; }
    void SetRadius(float radius);
    float height() const { return shapeDef_.height; }
    void SetHeight(float height);
    int direction() const { return shapeDef_.direction; }
    void SetDirection(int direction);

protected:
    ShapeGeometry LocalGeometry(Vector3 scale) const override;

private:
    CapsuleColliderDef shapeDef_;
};

}  // namespace engine
