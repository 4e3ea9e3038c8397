#pragma once

namespace engine {

class Collider;

// Mixed into a component that wants the trigger contacts of its object's colliders (and of the
// colliders of a rigidbody on its object): enter once, stay each step, exit when the overlap ends or
// either collider is switched off or destroyed.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

protected:
    ~TriggerListener() = default;
};

}  // namespace engine
