#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

enum class PrimitiveType { Box, Sphere, Cylinder, Capsule, Quad };

// Triangle mesh with per-vertex normals and texture coordinates.
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> indices;

    // Unit-sized primitives centred on the origin (box 1 × 1 × 1, sphere diameter 1, cylinder and
    // capsule 1 wide and 2 high along y, quad 1 × 1 facing -z), built once and shared.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);
};

}  // namespace engine
