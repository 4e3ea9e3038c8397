/*
 * Answers exact geometric queries on boxes, spheres and capsules: closest point, ray hit and
 * bounds, plus moving a shape between frames. Raycast turns the ray into the shape's own frame,
 * where the shape is centred on the origin, lets a helper solve it there, and rotates the normal
 * back. Rays that start inside a shape miss it, and the ray formulas for spheres rely on a
 * direction of unit length.
 */
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

Vector3 AxisVector(int axis) {
    return axis == 0 ? Vector3::right() : axis == 1 ? Vector3::up() : Vector3::forward();
}

Vector3 Abs(Vector3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

float Get(Vector3 v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

void Set(Vector3& v, int i, float value) {
    (i == 0 ? v.x : i == 1 ? v.y : v.z) = value;
}

// Entry distance of a ray starting outside a sphere at the origin of its frame; negative on a miss.
float RaySphereEntry(Vector3 origin, Vector3 direction, float radius) {
    // Solves t² + 2bt + c = 0 for a unit direction. From (0, 0, -5) along +z with radius 1, b = -5
    // and c = 24, so the discriminant is 1 and the entry is 5 - 1 = 4.
    float b = Vector3::Dot(origin, direction);
    float c = origin.SqrMagnitude() - radius * radius;
    // Outside and heading away: both roots are negative.
    if (b > 0 && c > 0) return -1;
    float disc = b * b - c;
    if (disc < 0) return -1;
    return -b - std::sqrt(disc);
}

// The point of the capsule's core segment nearest to `local`; the axis must be a unit vector.
Vector3 SegmentPoint(Vector3 local, Vector3 axis, float halfLength) {
    return axis * std::clamp(Vector3::Dot(local, axis), -halfLength, halfLength);
}

// Intersects the ray's intervals between the three pairs of faces: the latest entry and the
// earliest exit bound the part inside the box. From (-3, 0, 0) along +x with half extents of 1, x
// gives 2 to 4, so t = 2 and the normal is -x.
bool RayBox(Vector3 o, Vector3 d, Vector3 h, float& t, Vector3& n) {
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        float oi = Get(o, i), di = Get(d, i), hi = Get(h, i);
        // A ray parallel to these faces would divide by almost zero. It misses if it lies outside
        // them; otherwise this axis sets no limit.
        if (std::abs(di) < 1e-12f) {
            if (std::abs(oi) > hi) return false;
            continue;
        }
        float t0 = (-hi - oi) / di, t1 = (hi - oi) / di;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            enterAxis = i;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    // A negative entry also means that the box lies wholly behind the ray.
    if (enterAxis < 0 || enter < 0) return false;  // starts inside
    t = enter;
    n = {};
    // The face that was entered looks against the ray's movement on that axis.
    Set(n, enterAxis, Get(d, enterAxis) > 0 ? -1.0f : 1.0f);
    return true;
}

bool RayCapsule(Vector3 o, Vector3 d, Vector3 axis, float halfLength, float r, float& t, Vector3& n) {
    if ((o - SegmentPoint(o, axis, halfLength)).SqrMagnitude() <= r * r) return false;  // starts inside
    // The first entry into the union of the side cylinder and the two cap spheres.
    float best = std::numeric_limits<float>::infinity();
    // Dropping the part along the axis reduces the side cylinder to a circle in a plane.
    Vector3 op = o - axis * Vector3::Dot(o, axis);
    Vector3 dp = d - axis * Vector3::Dot(d, axis);
    float a = dp.SqrMagnitude();
    // A ray parallel to the axis cannot enter through the side, so only the caps are tested.
    if (a > 1e-12f) {
        float b = Vector3::Dot(op, dp), c = op.SqrMagnitude() - r * r;
        float disc = b * b - a * c;
        if (disc >= 0) {
            float tc = (-b - std::sqrt(disc)) / a;
            // The cylinder is infinite in the quadratic, so a hit counts only between the cap
            // centres; past them the spheres decide.
            if (tc >= 0 && std::abs(Vector3::Dot(o + d * tc, axis)) <= halfLength) best = tc;
        }
    }
    for (float side : {-1.0f, 1.0f}) {
        // Shifting the origin the opposite way puts the cap's centre at the origin, as
        // RaySphereEntry expects.
        float ts = RaySphereEntry(o - axis * (side * halfLength), d, r);
        if (ts >= 0 && ts < best) best = ts;
    }
    if (!std::isfinite(best)) return false;
    t = best;
    Vector3 p = o + d * t;
    // Pointing away from the nearest core point gives the right normal on both side and caps.
    n = (p - SegmentPoint(p, axis, halfLength)).Normalized();
    return true;
}

}  // namespace

ShapeGeometry ShapeGeometry::Placed(Vector3 framePosition, Quaternion frameRotation) const {
    ShapeGeometry g = *this;
    g.position = framePosition + frameRotation * position;
    // Normalized so that rounding errors do not build up over repeated placements.
    g.rotation = (frameRotation * rotation).Normalized();
    return g;
}

ShapeGeometry ShapeGeometry::RelativeTo(Vector3 framePosition, Quaternion frameRotation) const {
    Quaternion inv = frameRotation.Inverse();
    ShapeGeometry g = *this;
    g.position = inv * (position - framePosition);
    g.rotation = (inv * rotation).Normalized();
    return g;
}

Vector3 ShapeGeometry::ClosestPoint(Vector3 point) const {
    Vector3 local = rotation.Inverse() * (point - position);
    switch (kind) {
        case Kind::Box: {
            Vector3 c{std::clamp(local.x, -halfExtents.x, halfExtents.x),
                      std::clamp(local.y, -halfExtents.y, halfExtents.y),
                      std::clamp(local.z, -halfExtents.z, halfExtents.z)};
            // An inside point is returned unchanged, free of rounding from the trip through the
            // local frame.
            if (c == local) return point;
            return position + rotation * c;
        }
        case Kind::Sphere: {
            Vector3 d = point - position;
            // This also keeps a point at the centre, which has no direction, away from
            // Normalized().
            if (d.SqrMagnitude() <= radius * radius) return point;
            return position + d.Normalized() * radius;
        }
        case Kind::Capsule: {
            Vector3 q = SegmentPoint(local, AxisVector(axis), halfLength);
            Vector3 d = local - q;
            if (d.SqrMagnitude() <= radius * radius) return point;
            return position + rotation * (q + d.Normalized() * radius);
        }
    }
    return point;
}

bool ShapeGeometry::Raycast(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                            Vector3& normal) const {
    Quaternion inv = rotation.Inverse();
    Vector3 o = inv * (origin - position);
    // Rotation keeps the length, so t found in the local frame is also the distance in the
    // caller's frame.
    Vector3 d = inv * direction;
    float t = 0;
    Vector3 n;
    bool hit = false;
    switch (kind) {
        case Kind::Box:
            hit = RayBox(o, d, halfExtents, t, n);
            break;
        case Kind::Sphere:
            if (o.SqrMagnitude() > radius * radius) {
                t = RaySphereEntry(o, d, radius);
                hit = t >= 0;
                n = (o + d * t).Normalized();
            }
            break;
        case Kind::Capsule:
            hit = RayCapsule(o, d, AxisVector(axis), halfLength, radius, t, n);
            break;
    }
    // On a miss `distance` and `normal` keep the caller's values.
    if (!hit || t > maxDistance) return false;
    distance = t;
    normal = rotation * n;
    return true;
}

Bounds ShapeGeometry::bounds() const {
    switch (kind) {
        case Kind::Box: {
            // Sums the reach of each rotated half axis along the frame's axes. Half extents (1, 2,
            // 3) turned 90° about z give (2, 1, 3).
            Vector3 e = Abs(rotation * Vector3::right()) * halfExtents.x +
                        Abs(rotation * Vector3::up()) * halfExtents.y +
                        Abs(rotation * Vector3::forward()) * halfExtents.z;
            return {position, e};
        }
        case Kind::Sphere:
            return {position, {radius, radius, radius}};
        case Kind::Capsule:
            return {position,
                    Abs(rotation * AxisVector(axis)) * halfLength + Vector3{radius, radius, radius}};
    }
    return {position, {}};
}

}  // namespace engine
