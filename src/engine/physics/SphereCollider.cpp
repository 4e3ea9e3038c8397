/*
 * Stores the sphere's radius, announcing changes through ShapeChanged, and builds its scaled
 * geometry.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    shapeDef_.radius = radius;
    ShapeChanged();
}

ShapeGeometry SphereCollider::LocalGeometry(Vector3 scale) const {
    ShapeGeometry g;
    g.kind = ShapeGeometry::Kind::Sphere;
    g.position = Vector3::Scale(scale, center());
    // The largest scale keeps it a sphere: radius 0.5 at (1, -3, 2) gives 1.5.
    g.radius =
        std::abs(shapeDef_.radius) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return g;
}

}  // namespace engine
