#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace engine {

class Rigidbody;
class PhysicsWorldImpl;

// Pulls the connected body towards the anchor, a point on this object. Each step the world applies
// force = spring × stretch − damper × relative speed along the axis, where stretch is how far the
// distance lies outside [minDistance, maxDistance]. This object may be static, kinematic or moved by
// its transform (a grabbing hand that follows a finger); a dynamic body here receives the opposite
// force. The force is integrated implicitly, so stiff springs on light bodies stay stable.
class SpringJoint final : public ComponentT<SpringJoint> {
public:
    SpringJoint() = default;
    SpringJoint(const SpringJoint& other);
    SpringJoint& operator=(const SpringJoint&) = delete;
    ~SpringJoint() override;

    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    // Attaching wakes the body (and ends a freeze).
    void SetConnectedBody(Rigidbody* body);
    Vector3 anchor() const { return anchor_; }  // local to this object
    void SetAnchor(Vector3 anchor) { anchor_ = anchor; }
    Vector3 connectedAnchor() const { return connectedAnchor_; }  // local to the connected body
    void SetConnectedAnchor(Vector3 anchor) { connectedAnchor_ = anchor; }
    float spring() const { return spring_; }
    void SetSpring(float spring) { spring_ = spring; }
    float damper() const { return damper_; }
    void SetDamper(float damper) { damper_ = damper; }
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float d) { minDistance_ = d; }
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float d) { maxDistance_ = d; }

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    friend class PhysicsWorldImpl;
    void Apply(float dt);  // one step's force, from the world before it simulates

    Handle<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 connectedAnchor_;
    float spring_ = 10;
    float damper_ = 0.2f;
    float minDistance_ = 0;
    float maxDistance_ = 0;
    Vector3 lastAnchor_;  // world anchor of the previous step, for its velocity
    bool hasLastAnchor_ = false;
    PhysicsWorldImpl* world_ = nullptr;  // where it is registered
};

}  // namespace engine
