#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/WorldObject.h"

namespace engine {

class PhysicsWorldImpl;
struct ColliderState;
struct PhysicsSettings;

// The world's side of an enabled Rigidbody: a btRigidBody whose frame is the object's transform,
// shaped by its solid colliders (one shape directly, several or offset ones in a compound).
struct BodyState : WorldObject {
    BodyState(Rigidbody& rb, PhysicsWorldImpl& w, uint64_t creationOrder);

    bool immovable() const {
        return frozen || rigidbody->isKinematic();
    }                                                           // infinite mass, moved from outside
    bool dynamic() const { return !rigidbody->isKinematic(); }  // simulated, maybe asleep or frozen
    bool awake() const { return body->isActive() && !frozen; }
    // Mass, inertia, collision flags, gravity, damping, sleeping from the component and settings.
    void ApplyMode(const PhysicsSettings& settings, float fixedDeltaTime);
    void Freeze(const PhysicsSettings& settings, float fixedDeltaTime);
    void Thaw(const PhysicsSettings& settings, float fixedDeltaTime);
    void Teleport(const btTransform& pose);

    Rigidbody* rigidbody;
    PhysicsWorldImpl* physics;  // the world it is registered with
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderState*> solids;
    std::vector<ColliderState*> triggers;
    uint32_t seenVersion = 0;  // of the transform when last read or written
    uint64_t writeSeq = 0;     // when the world last wrote the transform (0: never)
    std::size_t index = 0;     // in the world's body list
    bool inWorld = false;
    bool pending = false;
    bool moved = false;      // listed to take its transform's pose
    bool movedPose = false;  // and not only its layer
    bool frozen = false;
    bool wasActive = false;      // active before the current step
    int candidate = -1;          // its place among the bodies that may freeze after this step
    btVector3 cleared{0, 0, 0};  // how far it moved out of its supports when it froze this step
    bool built = false;          // has been in the world once
    bool boxes = false;          // some of its solids are boxes: it needs the step's substeps
    bool slipping = false;       // it settled on a steep slope and slides down with little friction
    uint64_t slipSince = 0;      // the step it began to slip
    uint64_t heldStep = 0;       // last step a spring pulled it
    uint64_t flungUntil = 0;     // the step its fling ends
    // Where a settled body that its supports do not hold rested since when (see FreezeCheck).
    bool watched = false;
    btTransform stillPose = btTransform::getIdentity();
    uint64_t stillSince = 0;
    // Velocities before the current step: how it came into a contact.
    btVector3 velocityBefore{0, 0, 0};
    btVector3 angularVelocityBefore{0, 0, 0};
};

}  // namespace engine
