#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// The settings of a BoxCollider beyond those of every collider.
struct BoxColliderDef {
    Vector3 size{1, 1, 1};
    bool operator==(const BoxColliderDef&) const = default;
};

class BoxCollider final : public ComponentT<BoxCollider, Collider> {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider& other) : ComponentT(other), shapeDef_(other.shapeDef_) {}

    const BoxColliderDef& shapeDef() const { return shapeDef_; }
    Vector3 size() const { return shapeDef_.size; }
    void SetSize(Vector3 size);

protected:
    ShapeGeometry LocalGeometry(Vector3 scale) const override;

private:
    BoxColliderDef shapeDef_;
};

}  // namespace engine
