#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// Runs every live tween and sequence once per frame, in game time or (with SetRealtime) real time.
//
//   auto& tweens = TweenManager::Current();
//   tweens.To(group, [&] { return group.alpha(); }, [&](float a) { group.SetAlpha(a); }, 0.0f, 0.2f)
//       .SetRealtime()
//       .OnComplete([&] { panel.SetActive(false); });
//
// Timing rules:
// - A tween started during frame N first advances in frame N+1, never in the frame it was started
//   (as timed continuations do). Tweens started from tween callbacks first advance in the next frame.
//   The engine marks the start of each frame (BeginFrame), so a tween started after the tween phase
//   (LateUpdate, OnGUI) also advances in the next frame; a manager driven by Update alone counts such a
//   tween as started in the next frame.
// - Each advance adds that frame's time to the tween's clock, kept in double. The start value is read
//   by the getter when the clock passes the delay; the tween completes in the first frame whose clock
//   reaches delay + duration, with 1e-6 s of slack for rounding (12 frames of 1/60 s complete 0.2 s).
//   On completion the setter receives exactly the end value, then OnUpdate, then OnComplete run.
//   A tween of zero duration completes in its first advance past its delay.
// - A tween bound to a target Object is killed silently (no OnComplete) once the target is destroyed.
// - Callbacks may start and kill tweens, the running one included.
class TweenManager : public CurrentInstance<TweenManager> {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The running engine's manager.
    // A tween of a float, Vector2, Vector3, Quaternion (slerp) or Color from the getter's value to `end`
    // over `duration` seconds, bound to `target` (a GameObject or a Component).
    template <Tweenable T>
    Tween To(const Object& target, std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        Tween tween = To<T>(std::move(getter), std::move(setter), end, duration);
        tween.SetTarget(target);
        return tween;
    }
    // The same without a target: it lives until it completes or is killed.
    template <Tweenable T>
    Tween To(std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        auto node = Take<ValueTween<T>>();
        node->Init(std::move(getter), std::move(setter), end, duration);
        Add(node);
        return Tween(node);
    }
    Sequence CreateSequence();

    // Kills the tweens and sequences bound to `target`; with `complete` each first jumps to its end and
    // calls OnComplete. Members of sequences are not looked at. Returns how many were killed.
    int Kill(const Object& target, bool complete = false);
    int KillAll(bool complete = false);
    // Live tweens and sequences, a sequence counting once with its members.
    std::size_t ActiveCount() const;

    // Called by the engine at the start of every frame.
    void BeginFrame() {
        framed_ = true;
        phaseDone_ = false;
    }
    // The engine's tween phase, once per frame with that frame's game and real time.
    void Update(float deltaTime, float unscaledDeltaTime);

private:
    friend class SequenceNode;

    // Finished nodes of one type, kept for reuse: a tween started in steady play allocates nothing.
    struct Spares {
        std::type_index type;
        std::vector<std::shared_ptr<TweenNode>> nodes;
    };

    void Add(const std::shared_ptr<TweenNode>& node);
    // A node of type Node as new: a recycled one, else one made with `args`.
    template <class Node, class... Args>
    std::shared_ptr<Node> Take(Args&&... args) {
        std::vector<std::shared_ptr<TweenNode>>& spares = SparesOf(typeid(Node));
        if (spares.empty()) return std::make_shared<Node>(std::forward<Args>(args)...);
        auto node = std::static_pointer_cast<Node>(std::move(spares.back()));
        spares.pop_back();
        return node;
    }
    std::vector<std::shared_ptr<TweenNode>>& SparesOf(std::type_index type);
    // Takes back the nodes of retired_, and the members of the sequences among them.
    void RecycleRetired();
    template <class Pred>
    int KillWhere(bool complete, Pred pred);

    std::vector<std::shared_ptr<TweenNode>> tweens_;  // top-level only; finished ones go at the end of Update
    std::vector<std::shared_ptr<TweenNode>> retired_;  // scratch of Update: the finished top-level nodes
    std::vector<Spares> spares_;
    uint64_t updates_ = 0;
    bool updating_ = false;
    bool framed_ = false;     // BeginFrame is being called
    bool phaseDone_ = false;  // this frame's Update has run
};

}  // namespace engine
