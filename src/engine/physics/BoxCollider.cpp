#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

ShapeGeometry BoxCollider::LocalGeometry(Vector3 scale) const {
    ShapeGeometry g;
    g.kind = ShapeGeometry::Kind::Box;
    g.position = Vector3::Scale(scale, center());
    Vector3 s = Vector3::Scale(scale, size_);
    g.halfExtents = Vector3{std::abs(s.x), std::abs(s.y), std::abs(s.z)} * 0.5f;
    return g;
}

}  // namespace engine
