/*
 * Runs one state at a time of a shared controller and poses the object from that state's clip.
 * Play, SetController and OnEnable choose the state through Enter, which resolves its clip to an
 * index; Step, called by AnimationSystem, advances a clip-relative time and hands it to the
 * ClipBinding in seconds. State and clip are indices into the controller, -1 meaning none, so they
 * are reset when the controller is replaced.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

float Normalize(float t, bool loop) {
    // The clamp would let NaN through, and later steps would only add to it.
    if (std::isnan(t)) return 0;
    if (!loop) return std::clamp(t, 0.0f, 1.0f);
    if (std::isinf(t)) return 0;
    // Wraps backwards too, as a negative speed needs: -0.25 - (-1) = 0.75.
    t -= std::floor(t);
    return t < 1 ? t : 0;  // rounding can land exactly on 1
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    def_.controller = std::move(controller);
    state_ = -1;
    clip_ = -1;
    normalizedTime_ = 0;
    // Step compares bindings by clip index, and the same index in the new controller may be a
    // different clip.
    binding_.Clear();
    boundClip_ = -1;
    if (isActiveAndEnabled() && def_.controller) Enter(def_.controller->defaultState(), 0);
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    const std::string& owner = gameObject().name();
    if (!def_.controller) {
        Log::Warning("Animator on \"" + owner + "\": no controller to play \"" + stateName + "\"");
        return;
    }
    if (layer != -1 && layer != 0) {
        Log::Warning("Animator on \"" + owner + "\": invalid layer " + std::to_string(layer));
        return;
    }
    const int state = def_.controller->FindState(stateName);
    if (state < 0) {
        Log::Warning("Animator on \"" + owner + "\": unknown state \"" + stateName + "\"");
        return;
    }
    if (normalizedTime == kFromStart) {
        if (state != state_) Enter(state, 0);
        return;
    }
    Enter(state, normalizedTime);
}

const std::string& Animator::currentStateName() const {
    static const std::string kNone;
    return state_ >= 0 ? def_.controller->states()[state_].name : kNone;
}

bool Animator::IsPlaying(const std::string& stateName) const {
    return state_ >= 0 && def_.controller->states()[state_].name == stateName;
}

float Animator::GetClipLength(const std::string& clipName) const {
    if (!def_.controller) return 0;
    const int clip = def_.controller->FindClip(clipName);
    return clip >= 0 ? def_.controller->clips()[clip].length : 0.0f;
}

void Animator::OnEnable() {
    if (AnimationSystem::HasCurrent()) AnimationSystem::Current().Register(*this);
    if (state_ < 0 && def_.controller) Enter(def_.controller->defaultState(), 0);
}

void Animator::OnDisable() {
    if (AnimationSystem::HasCurrent()) AnimationSystem::Current().Unregister(*this);
    state_ = -1;
    clip_ = -1;
    normalizedTime_ = 0;
}

void Animator::Enter(int state, float normalizedTime) {
    state_ = state;
    clip_ = state_ >= 0 ? def_.controller->FindClip(def_.controller->states()[state_].clip) : -1;
    if (state_ < 0) return;
    const AnimationClip* clip = currentClip();
    normalizedTime_ = Normalize(normalizedTime, clip && clip->loop);
}

const AnimationClip* Animator::currentClip() const {
    return clip_ >= 0 ? &def_.controller->clips()[clip_] : nullptr;
}

void Animator::Step(float deltaTime, float unscaledDeltaTime) {
    const AnimationClip* clip = currentClip();
    if (!clip) return;
    const float dt = def_.updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime;
    // A 2 s clip at 0.9 with dt 0.5 and speed 1 reaches 0.9 + 0.25 = 1.15, which becomes 0.15 when
    // looping and 1 when not. A clip of length 0 skips the division and is posed at 0 s.
    if (clip->length > 0)
        normalizedTime_ = Normalize(normalizedTime_ + dt * def_.speed / clip->length, clip->loop);
    // The search by name runs only when the clip or the children of a searched object changed.
    if (boundClip_ != clip_ || !binding_.Fresh()) {
        binding_.Bind(*clip, transform());
        boundClip_ = clip_;
    }
    binding_.Apply(*clip, normalizedTime_ * clip->length);
}

}  // namespace engine
