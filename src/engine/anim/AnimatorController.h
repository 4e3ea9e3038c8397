#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

struct AnimatorState {
    std::string name;
    std::string clip;  // name of a clip of the controller; a state without one animates nothing
};

// The clips and named states shared by every Animator that uses it. Built once by the scene code
// and then shared read-only (std::shared_ptr<const AnimatorController>).
class AnimatorController {
public:
    // Keys are sorted by time here, so clips may be written in any order.
    AnimatorController& AddClip(AnimationClip clip);
    AnimatorController& AddState(std::string name, std::string clip);
    // The state an animator enters when it is switched on; the first state added unless set.
    AnimatorController& SetDefaultState(std::string name);

    const std::vector<AnimationClip>& clips() const { return clips_; }
    const std::vector<AnimatorState>& states() const { return states_; }

    // First clip / state with this name, or -1.
    int FindClip(const std::string& name) const;
    int FindState(const std::string& name) const;
    int defaultState() const;

private:
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorState> states_;
    std::string defaultState_;
};

}  // namespace engine
