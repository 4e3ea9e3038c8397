#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ShapeGeometry SphereCollider::LocalGeometry(Vector3 scale) const {
    ShapeGeometry g;
    g.kind = ShapeGeometry::Kind::Sphere;
    g.position = Vector3::Scale(scale, center());
    g.radius = std::abs(radius_) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return g;
}

}  // namespace engine
