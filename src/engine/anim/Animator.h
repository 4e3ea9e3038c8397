#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipBinding.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode {
    Normal,        // game time: stands still at time scale 0
    UnscaledTime,  // real time
};

// The settings of an Animator, which copies (Instantiate) take whole.
struct AnimatorDef {
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool operator==(const AnimatorDef&) const = default;
};

// Plays the states of an AnimatorController on its object and the object's descendants. When
// switched on it enters the controller's default state (unless a state was already chosen), and
// switching it off forgets the state; the speed survives, as pooled objects rely on.
// Copies (Instantiate) keep the controller, speed and update mode and start without a state.
class Animator final : public ComponentT<Animator> {
public:
    // Play's default: start the state from the beginning unless it is already the current one.
    static constexpr float kFromStart = -std::numeric_limits<float>::infinity();

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) {
        def_.controller = std::move(controller);
    }
    Animator(const Animator& other) : ComponentT(other), def_(other.def_) {}

    const AnimatorDef& def() const { return def_; }

    const std::shared_ptr<const AnimatorController>& controller() const { return def_.controller; }
    // Leaves the current state; an enabled animator enters the new controller's default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Switches to `stateName` (layer -1 or 0: there is one layer). An explicit `normalizedTime`
    // (0 = start, 1 = end) always restarts there, also in the current state. An unknown state or
    // layer logs a warning and changes nothing. The pose follows at the next animation update.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = kFromStart);

    // Playback speed factor; 0 freezes the animation where it is.
    float speed() const { return def_.speed; }
    void SetSpeed(float speed) { def_.speed = speed; }
    AnimatorUpdateMode updateMode() const { return def_.updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { def_.updateMode = mode; }

    // "" when no state is current.
    const std::string& currentStateName() const;
    // Progress through the current state's clip: held at 1 at the end of a non-looping clip,
    // wrapping into [0, 1) for a looping one.
    float normalizedTime() const { return normalizedTime_; }
    bool IsPlaying(const std::string& stateName) const;
    // Length in seconds of the controller's first clip with this name; 0 when there is none.
    float GetClipLength(const std::string& clipName) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    // Advances by the frame time of the update mode and poses the animated transforms.
    void Step(float deltaTime, float unscaledDeltaTime);
    void Enter(int state, float normalizedTime);
    const AnimationClip* currentClip() const;

    AnimatorDef def_;
    int state_ = -1;
    int clip_ = -1;  // the current state's clip in the controller
    float normalizedTime_ = 0;
    // Kept while switched off, so that a pooled object coming back poses without searching again.
    ClipBinding binding_;
    int boundClip_ = -1;
};

}  // namespace engine
