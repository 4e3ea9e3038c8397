#pragma once

#include <span>

#include "engine/physics/ShapeGeometry.h"

namespace engine {

// How deep boxes sink into each other, from their exact geometry: the same measure for any world,
// whether or not it keeps a contact for a pair (two frozen bodies keep none). For tests and
// benchmarks.
struct PenetrationStats {
    int pairs = 0;         // overlapping pairs
    double meanDepth = 0;  // over those pairs (m)
    float maxDepth = 0;
    int deepPairs = 0;  // pairs deeper than the threshold given
};

// The shortest move along one of the separating-axis candidates that parts two boxes; 0 or less
// when they are apart.
float BoxPenetration(const ShapeGeometry& a, const ShapeGeometry& b);
PenetrationStats MeasurePenetration(std::span<const ShapeGeometry> boxes, float deepThreshold);

}  // namespace engine
