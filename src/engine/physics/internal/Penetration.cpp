/*
 * Measures overlap by the separating-axis test on oriented boxes. MeasurePenetration sorts the
 * boxes along x, passes pairs whose bounds meet to BoxPenetration, and gathers count, mean and
 * maximum from the depths above zero.
 */
#include "engine/physics/internal/Penetration.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace engine {
namespace {

struct Box {
    Vector3 centre;
    Vector3 axes[3];
    float half[3];

    explicit Box(const ShapeGeometry& g)
        : centre(g.position),
          axes{g.rotation * Vector3::right(), g.rotation * Vector3::up(), g.rotation * Vector3::forward()},
          half{g.halfExtents.x, g.halfExtents.y, g.halfExtents.z} {}

    // Half the length of the box's shadow on the axis, which must have unit length: half extents
    // 1, 2, 3 on an unrotated box and axis (0.6, 0.8, 0) give 0.6 + 1.6 = 2.2.
    float Reach(Vector3 axis) const {
        float r = 0;
        for (int i = 0; i < 3; ++i) r += half[i] * std::abs(Vector3::Dot(axes[i], axis));
        return r;
    }
};

}  // namespace

float BoxPenetration(const ShapeGeometry& a, const ShapeGeometry& b) {
    const Box x(a), y(b);
    const Vector3 d = y.centre - x.centre;
    float depth = std::numeric_limits<float>::infinity();
    auto test = [&](Vector3 axis) {
        const float length = axis.Magnitude();
        if (length < 1e-6f) return;  // parallel edges: the face axes decide
        axis = axis / length;
        // Reaches of 1 and 1 with centres 1.5 apart along the axis overlap by 0.5; 3 apart they
        // give -1, a gap. The smallest value over the axes wins, so a single gap makes the result
        // negative.
        depth = std::min(depth, x.Reach(axis) + y.Reach(axis) - std::abs(Vector3::Dot(d, axis)));
    };
    for (const Vector3& axis : x.axes) test(axis);
    for (const Vector3& axis : y.axes) test(axis);
    // Edge against edge: nine cross products, besides the six face normals.
    for (const Vector3& u : x.axes)
        for (const Vector3& v : y.axes) test(Vector3::Cross(u, v));
    return depth;
}

PenetrationStats MeasurePenetration(std::span<const ShapeGeometry> boxes, float deepThreshold) {
    // Sweep along x over the boxes' bounds.
    std::vector<Bounds> bounds;
    bounds.reserve(boxes.size());
    for (const ShapeGeometry& g : boxes) bounds.push_back(g.bounds());
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t i, std::size_t j) { return bounds[i].min().x < bounds[j].min().x; });
    PenetrationStats stats;
    double sum = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const Bounds& bi = bounds[order[k]];
        // Boxes come by rising minimum x, so the first that starts beyond this one's maximum ends
        // the search. Starting at k + 1 meets each pair once.
        for (std::size_t m = k + 1; m < order.size() && bounds[order[m]].min().x <= bi.max().x; ++m) {
            if (!bi.Intersects(bounds[order[m]])) continue;
            const float depth = BoxPenetration(boxes[order[k]], boxes[order[m]]);
            // Bounds can meet while the rotated boxes inside are apart.
            if (!(depth > 0)) continue;
            ++stats.pairs;
            sum += depth;
            stats.maxDepth = std::max(stats.maxDepth, depth);
            if (depth > deepThreshold) ++stats.deepPairs;
        }
    }
    if (stats.pairs > 0) stats.meanDepth = sum / stats.pairs;
    return stats;
}

}  // namespace engine
