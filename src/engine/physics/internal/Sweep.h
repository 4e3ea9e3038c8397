#pragma once

#include <LinearMath/btVector3.h>

class btCollisionObject;

namespace engine {

// Gap within which contacts are made before objects touch, whatever their motion: it absorbs what
// the motion below does not foresee (pushes from other contacts within the same step).
constexpr btScalar kSpeculativeSlop = 0.002f;

// How far an object can move within a step of h seconds as the solver starts it: with its
// velocity and the forces of the step (gravity among them), not yet with its contacts.
struct Sweep {
    btVector3 move{0, 0, 0};  // of the centre of mass
    btScalar turn = 0;        // the most any of its points can move by rotation

    static Sweep Of(const btCollisionObject& object, btScalar h);
};

}  // namespace engine
