#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public ComponentT<BoxCollider, Collider> {
public:
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

protected:
    ShapeGeometry LocalGeometry(Vector3 scale) const override;

private:
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
