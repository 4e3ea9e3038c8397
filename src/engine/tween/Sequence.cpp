/*
 * Forwards the building calls of a sequence handle to its node, and does nothing once the handle
 * has lost it. Members are passed on as locked nodes, so an expired tween arrives as null and
 * SequenceNode refuses it with an error.
 */
#include "engine/tween/Sequence.h"

#include <utility>

namespace engine {

// The static cast holds because the handle's constructor takes only a SequenceNode.
std::shared_ptr<SequenceNode> Sequence::Self() const {
    return std::static_pointer_cast<SequenceNode>(Lock());
}

Sequence& Sequence::Add(std::shared_ptr<TweenNode> member, AddFn add) {
    if (auto self = Self()) ((*self).*add)(std::move(member));
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    if (auto self = Self()) self->Insert(seconds, tween.Lock());
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Sequence& sequence) {
    if (auto self = Self()) self->Insert(seconds, sequence.Lock());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto self = Self()) self->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto self = Self()) self->AppendCallback(std::move(callback));
    return *this;
}

}  // namespace engine
