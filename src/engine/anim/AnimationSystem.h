#pragma once

namespace engine {

// Advances every playing animator once per frame.
class AnimationSystem {
public:
    void Update(float deltaTime, float unscaledDeltaTime);
};

}  // namespace engine
