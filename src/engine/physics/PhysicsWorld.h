#pragma once

namespace engine {

// The 3D physics world of the scene.
class PhysicsWorld {
public:
    // One fixed step: simulate, write poses back, deliver trigger callbacks.
    void Step(float dt);
};

}  // namespace engine
