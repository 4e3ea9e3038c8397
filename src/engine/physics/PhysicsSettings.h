#pragma once

#include "engine/math/Vector.h"

namespace engine {

// World-wide simulation parameters. The defaults suit small, light objects such as banknotes
// (16 x 1 x 7 cm halves, 10 g) as well as ordinary ones.
struct PhysicsSettings {
    Vector3 gravity{0, -9.81f, 0};
    int solverIterations = 10;
    // Simulation steps within each fixed step for the awake bodies with box colliders and those
    // that may touch them. More carry deep piles and fast bodies better, at the cost of every such
    // body. Fewer let a pile tremble so that it never settles, which costs far more than they save.
    // The other bodies take each step whole, and so do boxes flying through the air in a blast.
    int substeps = 4;
    // A body rests while both speeds stay below these; after sleepTime of rest it sleeps, or
    // freezes when it may (Rigidbody::SetFreezeWhenSettled).
    float sleepLinearSpeed = 0.12f;  // m/s
    float sleepAngularSpeed = 0.6f;  // rad/s
    float sleepTime = 0.4f;          // s
    // A frozen body thaws when a body touching it moves (or came in) fast enough to give it this
    // speed in a plastic collision: a note must hit a frozen note at 5 m/s, a heavy bundle at 2.5.
    float wakeSpeed = 2.5f;  // m/s
    // Collision margin of boxes: at most this, and never more than a fifth of the thinnest half
    // extent, so that 1 cm thick notes keep their shape.
    float maxMargin = 0.04f;
};

}  // namespace engine
