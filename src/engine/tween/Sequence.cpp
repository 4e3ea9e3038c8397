#include "engine/tween/Sequence.h"

namespace engine {

std::shared_ptr<SequenceNode> Sequence::Self() const {
    return std::static_pointer_cast<SequenceNode>(node_.lock());
}

Sequence& Sequence::Add(const std::weak_ptr<TweenNode>& member, AddFn add) {
    if (auto self = Self()) ((*self).*add)(member.lock());
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    if (auto self = Self()) self->Insert(seconds, tween.node_.lock());
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Sequence& sequence) {
    if (auto self = Self()) self->Insert(seconds, sequence.node_.lock());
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
