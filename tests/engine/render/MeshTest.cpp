#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

using namespace engine;

// Faces wind clockwise seen from outside (the window draws clockwise triangles as front faces), and
// pictures read upright: u grows to the face's right, v towards its up (for the top, towards +z).
TEST(Mesh, BoxAndQuadFacesWindOutwardAndShowTheirPictureUpright) {
    for (PrimitiveType type : {PrimitiveType::Box, PrimitiveType::Quad}) {
        const Mesh& m = *Mesh::Primitive(type);
        ASSERT_EQ(m.vertices.size() % 4, 0u);
        for (std::size_t face = 0; face < m.vertices.size() / 4; ++face) {
            SCOPED_TRACE(m.name + " face " + std::to_string(face));
            const Vector3 n = m.normals[face * 4];
            const Vector3 up = std::fabs(n.y) > 0.5f ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
            const Vector3 right = Vector3::Cross(n, up);
            for (std::size_t t = face * 6; t < face * 6 + 6; t += 3) {
                const Vector3 a = m.vertices[m.indices[t]], b = m.vertices[m.indices[t + 1]],
                              c = m.vertices[m.indices[t + 2]];
                EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), n), 0);
            }
            for (std::size_t v = face * 4; v < face * 4 + 4; ++v) {
                EXPECT_EQ(m.uvs[v].x, Vector3::Dot(m.vertices[v], right) > 0 ? 1 : 0);
                EXPECT_EQ(m.uvs[v].y, Vector3::Dot(m.vertices[v], up) > 0 ? 1 : 0);
            }
        }
    }
}
