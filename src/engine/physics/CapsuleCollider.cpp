#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    direction_ = std::clamp(direction, 0, 2);
    ShapeChanged();
}

ShapeGeometry CapsuleCollider::LocalGeometry(Vector3 scale) const {
    float s[3] = {std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
    float axial = s[direction_];
    float radial = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
    ShapeGeometry g;
    g.kind = ShapeGeometry::Kind::Capsule;
    g.position = Vector3::Scale(scale, center());
    g.axis = direction_;
    g.radius = std::abs(radius_) * radial;
    g.halfLength = std::max(0.0f, std::abs(height_) * axial * 0.5f - g.radius);
    return g;
}

}  // namespace engine
