#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public ComponentT<SphereCollider, Collider> {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    ShapeGeometry LocalGeometry(Vector3 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
