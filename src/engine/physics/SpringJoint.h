#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/math/Vector.h"

namespace engine {

class Rigidbody;
class PhysicsWorldImpl;

// The settings of a SpringJoint, which copies (Instantiate) take whole; a connected body inside
// the copied hierarchy becomes the copy's.
struct SpringJointDef {
    Handle<Rigidbody> connectedBody;
    Vector3 anchor;           // local to the joint's object
    Vector3 connectedAnchor;  // local to the connected body
    float spring = 10;
    float damper = 0.2f;
    float minDistance = 0;
    float maxDistance = 0;
    bool operator==(const SpringJointDef&) const = default;
    // The members, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{Member{"connectedBody", &SpringJointDef::connectedBody},
                          Member{"anchor", &SpringJointDef::anchor},
                          Member{"connectedAnchor", &SpringJointDef::connectedAnchor},
                          Member{"spring", &SpringJointDef::spring},
                          Member{"damper", &SpringJointDef::damper},
                          Member{"minDistance", &SpringJointDef::minDistance},
                          Member{"maxDistance", &SpringJointDef::maxDistance}};
    }
};

// Pulls the connected body towards the anchor, a point on this object. The world applies
// force = spring × stretch − damper × relative speed along the axis, where stretch is how far the
// distance lies outside [minDistance, maxDistance]. This object may be static, kinematic or moved by
// its transform (a grabbing hand that follows a finger); a dynamic body here receives the opposite
// force. The force is integrated implicitly in each substep, so stiff springs on light bodies stay
// stable.
class SpringJoint final : public ComponentT<SpringJoint> {
public:
    SpringJoint() = default;
    SpringJoint(const SpringJoint& other) : ComponentT(other), def_(other.def_) {}
    SpringJoint& operator=(const SpringJoint&) = delete;
    ~SpringJoint() override;

    const SpringJointDef& def() const { return def_; }

    Rigidbody* connectedBody() const { return def_.connectedBody.get(); }
    // Attaching wakes the body (and ends a freeze).
    void SetConnectedBody(Rigidbody* body);
    Vector3 anchor() const { return def_.anchor; }
    void SetAnchor(Vector3 anchor) { def_.anchor = anchor; }
    Vector3 connectedAnchor() const { return def_.connectedAnchor; }
    void SetConnectedAnchor(Vector3 anchor) { def_.connectedAnchor = anchor; }
    float spring() const { return def_.spring; }
    void SetSpring(float spring) { def_.spring = spring; }
    float damper() const { return def_.damper; }
    void SetDamper(float damper) { def_.damper = damper; }
    float minDistance() const { return def_.minDistance; }
    void SetMinDistance(float d) { def_.minDistance = d; }
    float maxDistance() const { return def_.maxDistance; }
    void SetMaxDistance(float d) { def_.maxDistance = d; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorldImpl;
    // Before a step of dt: where the anchor goes within it, and waking what the spring holds.
    void BeginStep(float dt);
    // One substep of h, which ends the fraction `done` of the step.
    void Apply(float h, float done);

    SpringJointDef def_;
    Vector3 lastAnchor_;  // world anchor of the previous step, for its velocity
    bool hasLastAnchor_ = false;
    // This step: where the anchor moves from and to and how fast (when its own transform moves it),
    // or where it sits on the body of this object; where the spring holds the connected body.
    bool pulling_ = false;
    Vector3 stepFrom_, stepTo_, stepVelocity_;
    Vector3 anchorOnOwnBody_;
    Vector3 pointOnBody_;
    PhysicsWorldImpl* world_ = nullptr;  // where it is registered

public:
    using Definition = SpringJoint;
    // The members that refer to other objects, which a copy points at its own (engine/core/Members.h).
    static constexpr auto Members() { return std::tuple{Member{"def", &SpringJoint::def_}}; }
};

}  // namespace engine
