#pragma once

#include <functional>
#include <memory>

#include "engine/tween/SequenceNode.h"
#include "engine/tween/Tween.h"

namespace engine {

// Handle of a sequence, made by TweenManager::CreateSequence: a timeline of tweens and callbacks with
// one OnComplete. Build it in the frame it was created (before it first advances); a tween or sequence
// added to it leaves the manager's list and runs on the sequence's clock (its delay and real-time
// option), keeping its own delay, easing and callbacks. Set a member's delay and duration before adding it:
// its place on the timeline is fixed when it is added.
//   manager.CreateSequence().Append(up).Append(down).Join(fade).AppendCallback(f).SetRealtime();
class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<SequenceNode>& node) : TweenHandle(node) {}

    // After everything added so far.
    Sequence& Append(const Tween& tween) { return Add(tween.Lock(), &SequenceNode::Append); }
    Sequence& Append(const Sequence& sequence) { return Add(sequence.Lock(), &SequenceNode::Append); }
    // At the start of the last tween added, so both run together.
    Sequence& Join(const Tween& tween) { return Add(tween.Lock(), &SequenceNode::Join); }
    Sequence& Join(const Sequence& sequence) { return Add(sequence.Lock(), &SequenceNode::Join); }
    // At `seconds` from the start of the timeline, whatever else is there.
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& Insert(float seconds, const Sequence& sequence);
    // A pause after everything added so far.
    Sequence& AppendInterval(float seconds);
    // A call after everything added so far.
    Sequence& AppendCallback(std::function<void()> callback);

private:
    using AddFn = void (SequenceNode::*)(std::shared_ptr<TweenNode>);
    std::shared_ptr<SequenceNode> Self() const;
    Sequence& Add(std::shared_ptr<TweenNode> member, AddFn add);
};

}  // namespace engine
