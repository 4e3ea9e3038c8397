#include "engine/tween/TweenManager.h"

#include <cassert>

namespace engine {

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

void TweenManager::Add(const std::shared_ptr<TweenNode>& node) {
    // Not in the Update now running (or about to run in this frame), but in the one after.
    node->firstUpdate = updates_ + (updating_ || phaseDone_ ? 1 : 2);
    tweens_.push_back(node);
}

Sequence TweenManager::CreateSequence() {
    auto node = Take<SequenceNode>(*this);
    Add(node);
    return Sequence(node);
}

template <class Pred>
int TweenManager::KillWhere(bool complete, Pred pred) {
    int killed = 0;
    // By index and up to the current end: completion callbacks may start tweens, which stay alive.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenNode> node = tweens_[i];
        if (node->parent || !node->IsActive() || !pred(*node)) continue;
        complete ? node->Complete() : node->Kill();
        ++killed;
    }
    return killed;
}

int TweenManager::Kill(const Object& target, bool complete) {
    const ObjectId id = target.id();
    return KillWhere(complete, [&](const TweenNode& n) { return n.target() == id; });
}

int TweenManager::KillAll(bool complete) {
    return KillWhere(complete, [](const TweenNode&) { return true; });
}

std::size_t TweenManager::ActiveCount() const {
    std::size_t count = 0;
    for (auto& node : tweens_) count += !node->parent && node->IsActive();
    return count;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    assert(!updating_ && "TweenManager::Update is not reentrant");
    ++updates_;
    updating_ = true;
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The node stays alive while it runs: nothing is erased before the loop ends.
        TweenNode& node = *tweens_[i];
        if (node.parent || node.finished() || node.firstUpdate > updates_) continue;
        node.elapsed += node.realtime() ? unscaledDeltaTime : deltaTime;
        node.GoTo(node.elapsed);
    }
    updating_ = false;
    phaseDone_ = framed_;
    // Members of sequences belong to their sequence; finished nodes are recycled once the list is
    // whole again, since dropping their callbacks may run code that starts tweens.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<TweenNode>& node = tweens_[i];
        if (node->parent) continue;
        if (node->finished()) {
            retired_.push_back(std::move(node));
        } else {
            if (kept != i) tweens_[kept] = std::move(node);
            ++kept;
        }
    }
    tweens_.resize(kept);
    RecycleRetired();
}

void TweenManager::RecycleRetired() {
    // By index: recycling a sequence appends its members.
    for (std::size_t i = 0; i < retired_.size(); ++i) {
        std::shared_ptr<TweenNode> node = std::move(retired_[i]);
        TweenNode& n = *node;
        n.Recycle(retired_);
        SparesOf(typeid(n)).push_back(std::move(node));
    }
    retired_.clear();
}

std::vector<std::shared_ptr<TweenNode>>& TweenManager::SparesOf(std::type_index type) {
    for (Spares& s : spares_)
        if (s.type == type) return s.nodes;
    return spares_.emplace_back(Spares{type, {}}).nodes;
}

}  // namespace engine
