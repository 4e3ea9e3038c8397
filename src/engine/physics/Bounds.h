#pragma once

#include "engine/math/Vector.h"

namespace engine {

// Axis-aligned box: centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    bool Contains(Vector3 p) const {
        Vector3 d = p - center;
        return std::abs(d.x) <= extents.x && std::abs(d.y) <= extents.y && std::abs(d.z) <= extents.z;
    }
    bool Intersects(const Bounds& o) const {
        Vector3 d = o.center - center;
        return std::abs(d.x) <= extents.x + o.extents.x && std::abs(d.y) <= extents.y + o.extents.y &&
               std::abs(d.z) <= extents.z + o.extents.z;
    }
};

}  // namespace engine
