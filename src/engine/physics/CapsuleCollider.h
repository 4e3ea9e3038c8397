#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis; `height` includes both caps.
class CapsuleCollider final : public ComponentT<CapsuleCollider, Collider> {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }  // 0 = x, 1 = y, 2 = z
    void SetDirection(int direction);

protected:
    ShapeGeometry LocalGeometry(Vector3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

}  // namespace engine
