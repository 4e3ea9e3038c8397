#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class SequenceNode;

// The timing shared by value tweens and sequences: an optional target, a delay, a duration and the
// callbacks. Its clock is the time since it was started, delay included; the manager (or the
// sequence holding it) moves that clock forward with GoTo. Handles reach it through a weak pointer
// and the use they were made for: the manager reuses finished nodes (Recycle), and a handle of an
// earlier use no longer reaches the node.
class TweenNode {
public:
    // Slack on every time comparison, so that 12 frames of 1/60 s reach 0.2 s.
    static constexpr double kEpsilon = 1e-6;

    TweenNode() = default;
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // Moves the clock to `time`: waits out the delay, starts, applies the value and, once the clock
    // reaches delay + duration, applies the end, calls OnUpdate and then OnComplete. A node whose
    // target is gone is killed silently instead.
    void GoTo(double time);
    // Jumps to the end as if the whole time had passed, then kills the node.
    void Complete();
    void Kill() { killed_ = true; }

    // Neither finished nor killed, and its target (if any) still exists.
    bool IsActive() const;
    bool finished() const { return finished_ || killed_; }

    virtual double Duration() const = 0;
    double Span() const { return delay_ + Duration(); }

    void SetTarget(ObjectId target) { target_ = target; }
    ObjectId target() const { return target_; }
    void SetDelay(float seconds) { delay_ = seconds > 0 ? seconds : 0; }
    void SetEase(Ease ease) { ease_ = ease; }  // used by value tweens
    void SetRealtime(bool realtime) { realtime_ = realtime; }
    bool realtime() const { return realtime_; }
    void SetOnComplete(std::function<void()> f) { onComplete_ = std::move(f); }
    void SetOnUpdate(std::function<void()> f) { onUpdate_ = std::move(f); }

    // Back to the state of a new node, for the manager to hand out again: a new use, callbacks and
    // values dropped (so are whatever their captures hold). A sequence moves its members onto
    // `members`, which go back with it.
    void Recycle(std::vector<std::shared_ptr<TweenNode>>& members);
    uint64_t use() const { return use_; }

    // Bookkeeping of the manager and of sequences.
    double elapsed = 0;        // clock of a top-level node
    uint64_t firstUpdate = 0;  // the manager's first Update call that may advance it
    SequenceNode* parent = nullptr;
    bool started() const { return started_; }

protected:
    // Reads the start value; called once, when the clock first passes the delay.
    virtual void Start() {}
    // Applies the state at `local` seconds after the delay; `atEnd` means exactly the end.
    virtual void Apply(double local, bool atEnd) = 0;
    // Drops the state of the derived node, as Recycle does for the base.
    virtual void Clear(std::vector<std::shared_ptr<TweenNode>>& members) = 0;

    static constexpr Ease kDefaultEase = Ease::OutQuad;
    Ease ease_ = kDefaultEase;

private:
    bool TargetGone() const;

    uint64_t use_ = 0;
    ObjectId target_;
    double delay_ = 0;
    bool realtime_ = false;
    bool started_ = false;
    bool finished_ = false;
    bool killed_ = false;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
};

}  // namespace engine
