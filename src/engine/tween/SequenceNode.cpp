#include "engine/tween/SequenceNode.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A callback on the timeline: a member of no duration whose completion is the call.
class CallbackNode final : public TweenNode {
public:
    double Duration() const override { return 0; }

protected:
    void Apply(double, bool) override {}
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
    for (const TweenNode* n = this; n; n = n->parent)
        if (n == member) {
            Log::Error("tween sequence: a sequence cannot contain itself");
            return false;
        }
    return true;
}

void SequenceNode::Place(double at, std::shared_ptr<TweenNode> member) {
    member->parent = this;
    duration_ = std::max(duration_, at + member->Span());
    items_.push_back({at, std::move(member)});
}

void SequenceNode::Append(std::shared_ptr<TweenNode> member) {
    if (!CanAdd(member.get())) return;
    lastAt_ = duration_;
    Place(duration_, std::move(member));
}

void SequenceNode::Join(std::shared_ptr<TweenNode> member) {
    if (!CanAdd(member.get())) return;
    Place(lastAt_, std::move(member));
}

void SequenceNode::Insert(double at, std::shared_ptr<TweenNode> member) {
    if (!CanAdd(member.get())) return;
    lastAt_ = std::max(0.0, at);
    Place(lastAt_, std::move(member));
}

void SequenceNode::AppendInterval(double seconds) {
    if (!Open()) return;
    duration_ += std::max(0.0, seconds);
}

void SequenceNode::AppendCallback(std::function<void()> callback) {
    auto node = std::make_shared<CallbackNode>();
    node->SetOnComplete(std::move(callback));
    if (!CanAdd(node.get())) return;
    Place(duration_, std::move(node));
}

void SequenceNode::Start() {
    // Earlier members first, so that a tween appended after another reads the value that one left.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
}

void SequenceNode::Apply(double local, bool atEnd) {
    for (Item& item : items_) {
        if (!atEnd && local + kEpsilon < item.at) break;
        if (item.node->finished()) continue;
        item.node->GoTo(local - item.at);
        if (finished()) return;  // a member's callback ended the whole sequence
    }
}

}  // namespace engine
