#include "engine/physics/internal/BoxContacts.h"

#include <limits>

namespace engine {
namespace {

// A face of B must beat the best face of A, and an edge pair both, by this much to be chosen: faces
// give steadier manifolds, and flipping between nearly equal axes makes a pile jitter.
constexpr btScalar kAxisTolerance = 0.0005f;
// Crossed edges this close to parallel give no axis of their own (their faces decide).
constexpr btScalar kParallel = 1e-5f;

struct Box {
    Box(const btTransform& pose, const btVector3& h) : centre(pose.getOrigin()), half{h.x(), h.y(), h.z()} {
        for (int i = 0; i < 3; ++i) axis[i] = pose.getBasis().getColumn(i);
    }
    btScalar Extent(const btVector3& n) const {
        return half[0] * btFabs(axis[0].dot(n)) + half[1] * btFabs(axis[1].dot(n)) +
               half[2] * btFabs(axis[2].dot(n));
    }

    btVector3 centre;
    btVector3 axis[3];
    btScalar half[3];
};

// A face clipped by the four side planes of another: at most one more vertex per plane.
struct Polygon {
    btVector3 v[8];
    int n = 0;
};

// Keeps the part of the polygon where normal · p <= offset.
void Clip(const Polygon& in, const btVector3& normal, btScalar offset, Polygon& out) {
    out.n = 0;
    for (int i = 0; i < in.n && out.n < 8; ++i) {
        const btVector3& a = in.v[i];
        const btVector3& b = in.v[(i + 1) % in.n];
        const btScalar da = normal.dot(a) - offset, db = normal.dot(b) - offset;
        if (da <= 0) out.v[out.n++] = a;
        if ((da <= 0) != (db <= 0) && out.n < 8) out.v[out.n++] = a + (b - a) * (da / (da - db));
    }
}

// Up to four of the points: the deepest, the one farthest from it, and the two that span the most
// area on either side of the line through them.
int Reduce(const btVector3* p, const btScalar* depth, int n, const btVector3& normal, int keep[4]) {
    if (n <= 4) {
        for (int i = 0; i < n; ++i) keep[i] = i;
        return n;
    }
    int first = 0;
    for (int i = 1; i < n; ++i)
        if (depth[i] < depth[first]) first = i;
    int second = -1;
    btScalar farthest = -1;
    for (int i = 0; i < n; ++i)
        if (i != first && (p[i] - p[first]).length2() > farthest) {
            farthest = (p[i] - p[first]).length2();
            second = i;
        }
    const btVector3 edge = p[second] - p[first];
    int left = -1, right = -1;
    btScalar most = 0, least = 0;
    for (int i = 0; i < n; ++i) {
        if (i == first || i == second) continue;
        const btScalar area = edge.cross(p[i] - p[first]).dot(normal);
        if (area > most) most = area, left = i;
        if (area < least) least = area, right = i;
    }
    int count = 0;
    keep[count++] = first;
    keep[count++] = second;
    if (left >= 0) keep[count++] = left;
    if (right >= 0) keep[count++] = right;
    return count;
}

void AddFace(const Box& ref, int face, btScalar sign, const Box& inc, btScalar reach, btScalar band,
             bool refIsA, BoxContacts& out) {
    const btVector3 n = ref.axis[face] * sign;  // out of the reference face, towards the other box
    int j = 0;
    for (int k = 1; k < 3; ++k)
        if (btFabs(inc.axis[k].dot(n)) > btFabs(inc.axis[j].dot(n))) j = k;
    const btScalar s = inc.axis[j].dot(n) > 0 ? -1 : 1;
    const btVector3 c = inc.centre + inc.axis[j] * (s * inc.half[j]);
    const btVector3 u = inc.axis[(j + 1) % 3] * inc.half[(j + 1) % 3];
    const btVector3 v = inc.axis[(j + 2) % 3] * inc.half[(j + 2) % 3];
    Polygon poly, scratch;
    poly.n = 4;
    poly.v[0] = c + u + v;
    poly.v[1] = c - u + v;
    poly.v[2] = c - u - v;
    poly.v[3] = c + u - v;
    for (int k = 1; k <= 2; ++k) {
        const int side = (face + k) % 3;
        const btVector3& axis = ref.axis[side];
        const btScalar middle = axis.dot(ref.centre);
        Clip(poly, axis, middle + ref.half[side], scratch);
        Clip(scratch, -axis, ref.half[side] - middle, poly);
    }
    const btScalar top = n.dot(ref.centre) + ref.half[face];
    btScalar all[8];
    btScalar nearest = reach;
    for (int i = 0; i < poly.n; ++i) {
        all[i] = n.dot(poly.v[i]) - top;
        nearest = btMin(nearest, all[i]);
    }
    const btScalar limit = btMin(reach, btMax(nearest, btScalar(0)) + band);
    btVector3 points[8];
    btScalar depths[8];
    int found = 0;
    for (int i = 0; i < poly.n; ++i) {
        if (all[i] > limit) continue;
        points[found] = poly.v[i];
        depths[found++] = all[i];
    }
    int keep[4];
    out.count = Reduce(points, depths, found, n, keep);
    out.normalOnB = refIsA ? -n : n;
    for (int i = 0; i < out.count; ++i) {
        const btScalar d = depths[keep[i]];
        out.distance[i] = d;
        out.onB[i] = refIsA ? points[keep[i]] : points[keep[i]] - n * d;
    }
}

// `axis` is a unit axis from A towards B, across A's edges along axis i and B's along axis j.
void AddEdges(const Box& a, int i, const Box& b, int j, const btVector3& axis, btScalar reach,
              BoxContacts& out) {
    btVector3 pa = a.centre, pb = b.centre;
    for (int k = 0; k < 3; ++k) {
        if (k != i) pa += a.axis[k] * (a.axis[k].dot(axis) > 0 ? a.half[k] : -a.half[k]);
        if (k != j) pb += b.axis[k] * (b.axis[k].dot(axis) > 0 ? -b.half[k] : b.half[k]);
    }
    // The closest points of the two edge lines, kept on the edges.
    const btVector3& da = a.axis[i];
    const btVector3& db = b.axis[j];
    const btVector3 r = pa - pb;
    const btScalar cosine = da.dot(db);
    const btScalar denom = 1 - cosine * cosine;
    if (denom < kParallel) return;
    const btScalar f = db.dot(r);
    const btScalar s = btClamped((cosine * f - da.dot(r)) / denom, -a.half[i], a.half[i]);
    const btScalar t = btClamped(f + s * cosine, -b.half[j], b.half[j]);
    const btVector3 qa = pa + da * s, qb = pb + db * t;
    const btScalar d = (qb - qa).dot(axis);
    if (d > reach) return;
    out.normalOnB = -axis;
    out.onB[0] = qb;
    out.distance[0] = d;
    out.count = 1;
}

}  // namespace

void CollideBoxes(const btTransform& poseA, const btVector3& halfA, const btTransform& poseB,
                  const btVector3& halfB, btScalar reach, btScalar band, BoxContacts& out) {
    out.count = 0;
    const Box a(poseA, halfA), b(poseB, halfB);
    const btVector3 d = b.centre - a.centre;
    btScalar cross[3][3];  // |a.axis[i] · b.axis[j]|, padded against parallel axes
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) cross[i][j] = btFabs(a.axis[i].dot(b.axis[j])) + 1e-6f;

    constexpr btScalar kNone = -std::numeric_limits<btScalar>::infinity();
    btScalar faceA = kNone, faceB = kNone, edge = kNone;
    int fa = 0, fb = 0, ea = -1, eb = -1;
    btVector3 edgeAxis(0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        const btScalar sep = btFabs(d.dot(a.axis[i])) - a.half[i] -
                             (b.half[0] * cross[i][0] + b.half[1] * cross[i][1] + b.half[2] * cross[i][2]);
        if (sep > reach) return;
        if (sep > faceA) faceA = sep, fa = i;
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar sep = btFabs(d.dot(b.axis[j])) - b.half[j] -
                             (a.half[0] * cross[0][j] + a.half[1] * cross[1][j] + a.half[2] * cross[2][j]);
        if (sep > reach) return;
        if (sep > faceB) faceB = sep, fb = j;
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            btVector3 axis = a.axis[i].cross(b.axis[j]);
            const btScalar length = axis.length();
            if (length < kParallel) continue;
            axis /= length;
            const btScalar sep = btFabs(d.dot(axis)) - a.Extent(axis) - b.Extent(axis);
            if (sep > reach) return;
            if (sep > edge) edge = sep, ea = i, eb = j, edgeAxis = axis;
        }

    if (ea >= 0 && edge > btMax(faceA, faceB) + kAxisTolerance) {
        AddEdges(a, ea, b, eb, d.dot(edgeAxis) < 0 ? -edgeAxis : edgeAxis, reach, out);
    } else if (faceB > faceA + kAxisTolerance) {
        AddFace(b, fb, d.dot(b.axis[fb]) > 0 ? -1 : 1, a, reach, band, false, out);
    } else {
        AddFace(a, fa, d.dot(a.axis[fa]) < 0 ? -1 : 1, b, reach, band, true, out);
    }
}

}  // namespace engine
