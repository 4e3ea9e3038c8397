#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/core/Handle.h"

namespace engine {

class Animator;

// Advances every enabled animator once per frame and applies its transform tracks.
class AnimationSystem : public CurrentInstance<AnimationSystem> {
public:
    AnimationSystem() = default;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void Update(float deltaTime, float unscaledDeltaTime);

    std::size_t animatorCount() const { return animators_.size(); }

private:
    friend class Animator;
    void Register(Animator& animator);
    void Unregister(Animator& animator);

    std::vector<Handle<Animator>> animators_;
};

}  // namespace engine
