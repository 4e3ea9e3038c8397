#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    shapeDef_.radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    shapeDef_.height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    shapeDef_.direction = std::clamp(direction, 0, 2);
    ShapeChanged();
}

ShapeGeometry CapsuleCollider::LocalGeometry(Vector3 scale) const {
    float s[3] = {std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
    float axial = s[shapeDef_.direction];
    float radial = std::max(s[(shapeDef_.direction + 1) % 3], s[(shapeDef_.direction + 2) % 3]);
    ShapeGeometry g;
    g.kind = ShapeGeometry::Kind::Capsule;
    g.position = Vector3::Scale(scale, center());
    g.axis = shapeDef_.direction;
    g.radius = std::abs(shapeDef_.radius) * radial;
    g.halfLength = std::max(0.0f, std::abs(shapeDef_.height) * axial * 0.5f - g.radius);
    return g;
}

}  // namespace engine
