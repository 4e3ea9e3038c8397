#pragma once

#include <LinearMath/btTransform.h>

namespace engine {

// The contact points of two boxes that lie within `reach` of each other, overlapping or not: the
// face (or edge pair) that separates them best, and the incident face of the other box clipped to
// it. Points that are still apart carry a positive distance; the solver lets the boxes close such a
// gap within the step but no further, so they meet without sinking in however fast they come.
struct BoxContacts {
    static constexpr int kMaxPoints = 4;

    btVector3 normalOnB{0, 0, 0};  // from B towards A
    btVector3 onB[kMaxPoints];
    btScalar distance[kMaxPoints];  // along the normal; negative when they overlap
    int count = 0;
};

// Of a face contact it keeps the points that overlap or lie within `band` of the nearest: a note
// tilted on another touches with one end, and the far end's points would crowd out the ones that
// carry it.
void CollideBoxes(const btTransform& poseA, const btVector3& halfA, const btTransform& poseB,
                  const btVector3& halfB, btScalar reach, btScalar band, BoxContacts& out);

}  // namespace engine
