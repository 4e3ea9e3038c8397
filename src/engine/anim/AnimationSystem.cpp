/*
 * Keeps handles to the switched-on animators, which add and remove themselves, and steps them in
 * registration order.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace engine {

void AnimationSystem::Register(Animator& animator) {
    Handle<Animator> h(animator);
    if (std::find(animators_.begin(), animators_.end(), h) == animators_.end()) animators_.push_back(h);
}

void AnimationSystem::Unregister(Animator& animator) {
    std::erase(animators_, Handle<Animator>(animator));
}

void AnimationSystem::Update(float deltaTime, float unscaledDeltaTime) {
    // Handles of destroyed animators go first, since the loop below dereferences each without a
    // check.
    std::erase_if(animators_, [](const Handle<Animator>& h) { return !h; });
    for (auto& h : animators_) h->Step(deltaTime, unscaledDeltaTime);
}

}  // namespace engine
