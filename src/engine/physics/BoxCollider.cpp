#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
    shapeDef_.size = size;
    ShapeChanged();
}

ShapeGeometry BoxCollider::LocalGeometry(Vector3 scale) const {
    ShapeGeometry g;
    g.kind = ShapeGeometry::Kind::Box;
    g.position = Vector3::Scale(scale, center());
    Vector3 s = Vector3::Scale(scale, shapeDef_.size);
    g.halfExtents = Vector3{std::abs(s.x), std::abs(s.y), std::abs(s.z)} * 0.5f;
    return g;
}

}  // namespace engine
