/*
 * Moves a tween's state forward as its clock advances. GoTo calls the derived node's Start once
 * and then Apply, and sets the flags that finished() reads; Complete takes the same path, and
 * Recycle resets everything for the next use.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <limits>

namespace engine {

bool TweenNode::TargetGone() const {
    return !target_.IsNull() && !Object::Resolve(target_);
}

bool TweenNode::IsActive() const {
    return !finished() && !TargetGone();
}

void TweenNode::GoTo(double time) {
    if (finished()) return;
    if (TargetGone()) {
        killed_ = true;
        return;
    }
    if (time + kEpsilon < delay_) return;
    if (!started_) {
        started_ = true;
        Start();
        // Start runs code of the derived node, such as a getter, which may kill this one.
        if (finished()) return;
    }
    const double duration = Duration();
    const double local = std::max(0.0, time - delay_);
    // With a duration of 0.2, a local time of 0.1999995 already counts as the end.
    const bool atEnd = local + kEpsilon >= duration;
    Apply(atEnd ? duration : local, atEnd);
    // Every callback may finish or kill this node (or start others); check after each.
    if (finished()) return;
    if (onUpdate_) {
        auto onUpdate = onUpdate_;  // a copy: the callback may replace itself
        onUpdate();
        if (finished()) return;
    }
    if (atEnd) {
        // Set before the callback runs, so that a Complete from inside it cannot run GoTo again.
        finished_ = true;
        auto onComplete = std::move(onComplete_);
        if (onComplete) onComplete();
    }
}

void TweenNode::Recycle(std::vector<std::shared_ptr<TweenNode>>& members) {
    ++use_;
    elapsed = 0;
    firstUpdate = 0;
    parent = nullptr;
    ease_ = kDefaultEase;
    target_ = {};
    delay_ = 0;
    realtime_ = started_ = finished_ = killed_ = false;
    onComplete_ = nullptr;
    onUpdate_ = nullptr;
    Clear(members);
}

void TweenNode::Complete() {
    // An infinite time passes every delay and makes atEnd true, so Apply still receives the finite
    // duration.
    if (!finished()) GoTo(std::numeric_limits<double>::infinity());
    killed_ = true;
}

}  // namespace engine
