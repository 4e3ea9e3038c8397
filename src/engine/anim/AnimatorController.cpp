/*
 * Collects clips and named states through chainable calls, then answers lookups by name with
 * indices into the two lists. Entries are only appended, so an index once found stays valid. Names
 * are not checked when added, so a state may come before its clip.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace engine {

AnimatorController& AnimatorController::AddClip(AnimationClip clip) {
    auto byTime = [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; };
    for (TransformTrack& t : clip.tracks) {
        // Stable, so keys sharing a time keep their written order, which decides the values on
        // either side of a jump.
        std::stable_sort(t.position.begin(), t.position.end(), byTime);
        std::stable_sort(t.rotation.begin(), t.rotation.end(), byTime);
        std::stable_sort(t.scale.begin(), t.scale.end(), byTime);
    }
    clips_.push_back(std::move(clip));
    return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, std::string clip) {
    states_.push_back({std::move(name), std::move(clip)});
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string name) {
    defaultState_ = std::move(name);
    return *this;
}

int AnimatorController::FindClip(const std::string& name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::defaultState() const {
    // A set name that matches no state gives -1, not the first state.
    if (!defaultState_.empty()) return FindState(defaultState_);
    return states_.empty() ? -1 : 0;
}

}  // namespace engine
