#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/TweenNode.h"

namespace engine {

class Sequence;

// The options shared by tweens and sequences, chained on the handle:
//   tween.SetDelay(0.5f).SetRealtime().OnComplete([] { ... });
// A handle is weak: once its tween has finished or been killed every call is a no-op, and IsActive
// is false, also after the manager has reused the tween's node for another. Handles may outlive the
// tween and the manager.
template <class Derived>
class TweenHandle {
public:
    Derived& SetDelay(float seconds) {
        return Set([&](TweenNode& n) { n.SetDelay(seconds); });
    }
    // Real time ignores the time scale, so the tween runs while the game is paused. Inside a sequence
    // the sequence's own option counts.
    Derived& SetRealtime(bool realtime = true) {
        return Set([&](TweenNode& n) { n.SetRealtime(realtime); });
    }
    // The tween is killed silently (no OnComplete) once `target` is destroyed, and Kill(target) finds it.
    Derived& SetTarget(const Object& target) {
        return Set([&](TweenNode& n) { n.SetTarget(target.id()); });
    }
    Derived& OnComplete(std::function<void()> f) {
        return Set([&](TweenNode& n) { n.SetOnComplete(std::move(f)); });
    }
    // Called after every advance past the delay, the last one included (before OnComplete).
    Derived& OnUpdate(std::function<void()> f) {
        return Set([&](TweenNode& n) { n.SetOnUpdate(std::move(f)); });
    }

    // Stops the tween; with `complete` it first jumps to the end and calls OnComplete.
    void Kill(bool complete = false) {
        if (auto n = Lock(); n && n->IsActive()) complete ? n->Complete() : n->Kill();
    }
    bool IsActive() const {
        auto n = Lock();
        return n && n->IsActive();
    }

protected:
    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<TweenNode>& node)
        : node_(node), use_(node ? node->use() : 0) {}

    // The node while it serves the use this handle was made for; null after that.
    std::shared_ptr<TweenNode> Lock() const {
        auto n = node_.lock();
        if (n && n->use() != use_) n.reset();
        return n;
    }
    template <class F>
    Derived& Set(F&& f) {
        if (auto n = Lock(); n && !n->finished()) f(*n);
        return static_cast<Derived&>(*this);
    }

private:
    friend class Sequence;

    std::weak_ptr<TweenNode> node_;
    uint64_t use_ = 0;
};

}  // namespace engine
