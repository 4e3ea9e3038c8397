/*
 * Builds the five primitive meshes in code. Flat shapes are put together from AddFace squares,
 * round ones by Lathe, which turns a profile around the y axis. Mesh::Primitive builds them all on
 * its first call and hands out the same shared, constant objects from then on.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// One square face of half size `h` centred on `centre`, facing `n`, with `up` the picture's up as
// seen from outside. Its corners go bottom-left, top-left, top-right, bottom-right: clockwise seen
// from outside, the front-face winding of this left-handed world; the picture reads upright.
void AddFace(Mesh& m, Vector3 centre, Vector3 n, Vector3 up, float h) {
    // n and up must be perpendicular unit vectors, or the face is no square of side 2h. For the
    // quad, n = -z and up = +y give right = +x.
    const Vector3 right = Vector3::Cross(n, up);
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    for (auto [r, u] : {std::pair{-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}}) {
        m.vertices.push_back(centre + (right * r + up * u) * h);
        m.normals.push_back(n);
        m.uvs.push_back({(r + 1) * 0.5f, (u + 1) * 0.5f});
    }
    // The corners are this face's own, so neighbouring faces share no normals and box edges stay
    // sharp.
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

Mesh Box() {
    Mesh m;
    m.name = "Box";
    const float h = 0.5f;
    const Vector3 y{0, 1, 0}, z{0, 0, 1};
    // +z, -z, +x, -x, +y (the top: the picture's up towards +z), -y.
    for (Vector3 n : {Vector3{0, 0, 1}, Vector3{0, 0, -1}, Vector3{1, 0, 0}, Vector3{-1, 0, 0}})
        AddFace(m, n * h, n, y, h);
    // The top and bottom need z as their up: y is parallel to their normals, and the cross product
    // would be zero.
    AddFace(m, y * h, y, z, h);
    AddFace(m, -y * h, -y, z, h);
    return m;
}

Mesh Quad() {
    Mesh m;
    m.name = "Quad";
    AddFace(m, {}, {0, 0, -1}, {0, 1, 0}, 0.5f);
    return m;
}

// A surface of revolution around y: `profile` gives (radius, y) from bottom to top.
Mesh Lathe(const char* name, const std::vector<std::array<float, 2>>& profile, int segments) {
    Mesh m;
    m.name = name;
    const int rings = static_cast<int>(profile.size());
    for (int r = 0; r < rings; ++r) {
        float radius = profile[r][0], y = profile[r][1];
        // One vertex more than there are segments: the last repeats the first position with u = 1
        // instead of 0, so the texture does not run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            Vector3 dir{std::cos(a), 0, std::sin(a)};
            m.vertices.push_back({dir.x * radius, y, dir.z * radius});
            float ny = 0;
            if (r > 0 && r < rings - 1) {
                float dr = profile[r + 1][0] - profile[r - 1][0];
                float dy = profile[r + 1][1] - profile[r - 1][1];
                // Makes the normal perpendicular to the line between the neighbouring rings. At
                // the cylinder's lower rim dr = 0.5 and dy = 2, so ny = -0.25, a slight downward
                // tilt. The 1e-6 avoids division by zero.
                ny = -dr / (std::fabs(dy) > 1e-6f ? dy : 1e-6f);
            } else {
                ny = r == 0 ? -1.0f : 1.0f;
            }
            m.normals.push_back(Vector3{dir.x, ny, dir.z}.Normalized());
            // v follows the ring's index, not its height, so the cylinder's wall covers 1/3 to
            // 2/3. The profile needs at least two rings.
            m.uvs.push_back({static_cast<float>(s) / static_cast<float>(segments),
                             static_cast<float>(r) / static_cast<float>(rings - 1)});
        }
    }
    const uint32_t stride = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r + 1 < static_cast<uint32_t>(rings); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // c and d lie above a and b. Both triangles run clockwise seen from outside, provided
            // the profile goes from bottom to top.
            uint32_t a = r * stride + s, b = a + 1, c = a + stride, d = c + 1;
            m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
        }
    return m;
}

Mesh Sphere() {
    std::vector<std::array<float, 2>> p;
    const int rings = 12;
    for (int i = 0; i <= rings; ++i) {
        float t = -kPi / 2 + kPi * static_cast<float>(i) / rings;
        p.push_back({0.5f * std::cos(t), 0.5f * std::sin(t)});
    }
    return Lathe("Sphere", p, 24);
}

Mesh Cylinder() {
    // The points on the axis close the ends, giving a height of 2 and a radius of 0.5.
    return Lathe("Cylinder", {{0, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}}, 24);
}

Mesh Capsule() {
    std::vector<std::array<float, 2>> p;
    const int half = 6;
    for (int i = 0; i <= half; ++i) {
        float t = -kPi / 2 + kPi / 2 * static_cast<float>(i) / half;
        p.push_back({0.5f * std::cos(t), -0.5f + 0.5f * std::sin(t)});
    }
    // Starts at y = 0.5, while the lower half ended at y = -0.5 with the same radius; the strip
    // between these rings is the straight wall.
    for (int i = 0; i <= half; ++i) {
        float t = kPi / 2 * static_cast<float>(i) / half;
        p.push_back({0.5f * std::cos(t), 0.5f + 0.5f * std::sin(t)});
    }
    return Lathe("Capsule", p, 24);
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    // The order must match the values of PrimitiveType, which index the array directly.
    static const std::array<std::shared_ptr<const Mesh>, 5> meshes = {
        std::make_shared<const Mesh>(Box()), std::make_shared<const Mesh>(Sphere()),
        std::make_shared<const Mesh>(Cylinder()), std::make_shared<const Mesh>(Capsule()),
        std::make_shared<const Mesh>(Quad())};
    return meshes[static_cast<std::size_t>(type)];
}

}  // namespace engine
