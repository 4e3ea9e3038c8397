#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Collider;
class Rigidbody;

// One hit of a ray cast.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    Rigidbody* rigidbody() const;  // the body the hit collider belongs to, if any
};

}  // namespace engine
