#pragma once

namespace engine {

// Runs every live tween once per frame, in game or real time.
class TweenManager {
public:
    void Update(float deltaTime, float unscaledDeltaTime);
};

}  // namespace engine
