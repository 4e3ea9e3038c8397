#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/ForceMode.h"

namespace engine {

struct BodyState;

// The settings of a Rigidbody, which copies (Instantiate) take whole.
struct RigidbodyDef {
    float mass = 1;
    float drag = 0;  // slows the body by 1 / (1 + drag · dt) per step: a fall ends at g / drag
    float angularDrag = 0.05f;
    bool isKinematic = false;
    bool useGravity = true;
    bool freezeRotation = false;
    bool freezeWhenSettled = false;  // settled bodies freeze by themselves (see Rigidbody::Freeze)
    bool operator==(const RigidbodyDef&) const = default;
};

// A simulated body. Its colliders are the solid colliders on its object and on children that have
// no body of their own. The body exists in the world while the component is enabled in the live
// scene; copies (Instantiate) start without one and get their own when enabled.
// The centre of mass is the object's origin.
class Rigidbody final : public ComponentT<Rigidbody> {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other) : ComponentT(other), def_(other.def_) {}
    Rigidbody& operator=(const Rigidbody&) = delete;
    ~Rigidbody() override;

    const RigidbodyDef& def() const { return def_; }

    float mass() const { return def_.mass; }
    void SetMass(float mass);
    float drag() const { return def_.drag; }
    void SetDrag(float drag);
    float angularDrag() const { return def_.angularDrag; }
    void SetAngularDrag(float angularDrag);
    bool isKinematic() const { return def_.isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return def_.useGravity; }
    void SetUseGravity(bool useGravity);
    bool freezeRotation() const { return def_.freezeRotation; }
    void SetFreezeRotation(bool freeze);
    bool freezeWhenSettled() const { return def_.freezeWhenSettled; }
    void SetFreezeWhenSettled(bool freeze);

    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(Vector3 w);
    // The pose in the simulation (equal to the transform's after each step).
    Vector3 position() const;
    Quaternion rotation() const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // Pushes the body away from `position` (moved down by upwardsModifier for the direction) with
    // force × (1 − d / radius), d measured to the body's closest collider point; nothing beyond
    // the radius. A radius of 0 applies the full force at any distance. A body it reaches passes
    // through other bodies for a moment (one and a half to two seconds), colliding only with
    // colliders of their own: static ones and triggers.
    void AddExplosionForce(float explosionForce, Vector3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;  // asleep or frozen
    void Sleep();
    void WakeUp();  // also ends a freeze
    // Takes a dynamic body out of the simulation until something disturbs it: it then costs nothing
    // and does not wake the bodies it touches. It thaws on a hard hit, a spring joint pulling it or
    // what it touches, an explosion force, any force or velocity change, WakeUp, a move of its
    // transform, or when what it rests on goes away or moves off.
    void Freeze();
    bool IsFrozen() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorldImpl;
    friend class SpringJoint;

    BodyState* Live() const;  // the body in the world, built on demand; null when not registered

    RigidbodyDef def_;
    Vector3 velocity_;         // kept while there is no body in the world
    Vector3 angularVelocity_;  // likewise
    BodyState* state_ = nullptr;
};

}  // namespace engine
