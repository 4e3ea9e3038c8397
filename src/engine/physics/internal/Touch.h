#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace engine {

// Contacts closer than this touch; others are speculative (made before the bodies meet).
constexpr btScalar kTouchDistance = 0.001f;
// Most that a frozen body may overlap what it touches: deeper, the two must move apart.
constexpr btScalar kRestingOverlap = 0.0005f;
// Contacts whose normal points up by at least this (about 78 degrees from the vertical) carry weight.
constexpr btScalar kSupportSlope = 0.2f;

// A contact point's distance at the bodies' poses now: the manifold keeps the one it was found
// with, before the step moved them.
inline btScalar DistanceNow(const btPersistentManifold& m, const btManifoldPoint& pt) {
    const btVector3 a = m.getBody0()->getWorldTransform()(pt.m_localPointA);
    const btVector3 b = m.getBody1()->getWorldTransform()(pt.m_localPointB);
    return (a - b).dot(pt.m_normalWorldOnB);
}

}  // namespace engine
