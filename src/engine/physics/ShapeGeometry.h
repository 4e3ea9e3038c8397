#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/Bounds.h"

namespace engine {

// A box, sphere or capsule with its final (scaled) dimensions, placed by a pose in some frame.
// Colliders describe their shape with it; queries run on it exactly, independent of the
// collision margins the simulation uses.
struct ShapeGeometry {
    enum class Kind : uint8_t { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vector3 position;
    Quaternion rotation;
    Vector3 halfExtents;   // box
    float radius = 0;      // sphere, capsule
    float halfLength = 0;  // capsule: half the distance between the centres of its caps
    int axis = 1;          // capsule: 0 = x, 1 = y, 2 = z of its own frame

    // The same shape with its pose taken as relative to a frame at (framePosition, frameRotation).
    ShapeGeometry Placed(Vector3 framePosition, Quaternion frameRotation) const;
    // The inverse: the pose relative to that frame.
    ShapeGeometry RelativeTo(Vector3 framePosition, Quaternion frameRotation) const;

    // The point itself when it lies inside.
    Vector3 ClosestPoint(Vector3 point) const;
    // A ray starting inside the shape does not hit it. `direction` has unit length.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                 Vector3& normal) const;
    Bounds bounds() const;
};

}  // namespace engine
