/*
 * Lays members out on a timeline and plays them by handing each its own local time. Additions are
 * checked first, then Place keeps items_ sorted and duration_ at the latest end, while lastAt_
 * remembers where Join puts its member. Apply then walks the list in start order.
 */
#include "engine/tween/SequenceNode.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// A callback on the timeline: a member of no duration whose completion is the call.
class CallbackNode final : public TweenNode {
public:
    double Duration() const override { return 0; }

protected:
    void Apply(double, bool) override {}
    void Clear(std::vector<std::shared_ptr<TweenNode>>&) override {}
};

}  // namespace

bool SequenceNode::Open() const {
    if (started() || finished()) {
        Log::Error("tween sequence: members can only be added before it starts");
        return false;
    }
    return true;
}

bool SequenceNode::CanAdd(const TweenNode* member) const {
    if (!Open()) return false;
    if (!member || member->started() || member->finished() || member->parent) {
        Log::Error("tween sequence: only a new tween that is in no other sequence can be added");
        return false;
    }
    // Climbing the parents also catches an outer sequence being added to one nested inside it.
    for (const TweenNode* n = this; n; n = n->parent)
        if (n == member) {
            Log::Error("tween sequence: a sequence cannot contain itself");
            return false;
        }
    return true;
}

void SequenceNode::Place(double at, std::shared_ptr<TweenNode> member) {
    member->parent = this;
    // In a sequence of length 2, a member of span 2 placed at 1 extends it to 3; one of span 0.5
    // leaves it at 2.
    duration_ = std::max(duration_, at + member->Span());
    auto after = std::upper_bound(items_.begin(), items_.end(), at,
                                  [](double t, const Item& item) { return t < item.at; });
    items_.insert(after, {at, std::move(member)});
}

void SequenceNode::Append(std::shared_ptr<TweenNode> member) {
    if (!CanAdd(member.get())) return;
    // Taken before Place moves the end, so a following Join gets this member's start.
    lastAt_ = duration_;
    Place(duration_, std::move(member));
}

void SequenceNode::Join(std::shared_ptr<TweenNode> member) {
    if (!CanAdd(member.get())) return;
    // lastAt_ stays as it is, so several joins in a row share one start.
    Place(lastAt_, std::move(member));
}

void SequenceNode::Insert(double at, std::shared_ptr<TweenNode> member) {
    if (!CanAdd(member.get())) return;
    lastAt_ = std::max(0.0, at);
    Place(lastAt_, std::move(member));
}

void SequenceNode::AppendInterval(double seconds) {
    if (!Open()) return;
    // Only the end moves: a Join after the pause still goes to the last tween's start.
    duration_ += std::max(0.0, seconds);
}

void SequenceNode::AppendCallback(std::function<void()> callback) {
    if (!Open()) return;
    auto node = manager_.Take<CallbackNode>();
    node->SetOnComplete(std::move(callback));
    Place(duration_, std::move(node));
}

void SequenceNode::Apply(double local, bool atEnd) {
    for (Item& item : items_) {
        // The list is sorted, so the first member not yet due ends the walk; at the end all are
        // visited, whatever the rounding.
        if (!atEnd && local + kEpsilon < item.at) break;
        if (item.node->finished()) continue;
        item.node->GoTo(local - item.at);
        if (finished()) return;  // a member's callback ended the whole sequence
    }
}

void SequenceNode::Clear(std::vector<std::shared_ptr<TweenNode>>& members) {
    // The nodes go to the caller's list instead of being dropped here.
    for (Item& item : items_) members.push_back(std::move(item.node));
    items_.clear();
    duration_ = 0;
    lastAt_ = 0;
}

}  // namespace engine
