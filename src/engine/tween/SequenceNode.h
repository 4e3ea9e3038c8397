#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

class TweenManager;

// A timeline of tweens, nested sequences and callbacks, each placed at a time. The sequence's clock
// (and so its delay and its real-time option) drives every member; members keep their own delays,
// easings and callbacks. A member whose target is gone is dropped silently and the rest goes on.
// Members can be added only until the sequence first advances.
class SequenceNode final : public TweenNode {
public:
    // The manager that runs it makes the callbacks' nodes.
    explicit SequenceNode(TweenManager& manager) : manager_(manager) {}

    // Each logs an error and adds nothing when the sequence or the member cannot take part.
    void Append(std::shared_ptr<TweenNode> member);
    void Join(std::shared_ptr<TweenNode> member);
    void Insert(double at, std::shared_ptr<TweenNode> member);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);

    double Duration() const override { return duration_; }

protected:
    void Apply(double local, bool atEnd) override;
    void Clear(std::vector<std::shared_ptr<TweenNode>>& members) override;

private:
    struct Item {
        double at;
        std::shared_ptr<TweenNode> node;
    };
    bool Open() const;
    bool CanAdd(const TweenNode* member) const;
    void Place(double at, std::shared_ptr<TweenNode> member);

    TweenManager& manager_;
    // By start time, ties in the order added: a member placed after another reads the value that
    // one left.
    std::vector<Item> items_;
    double duration_ = 0;
    double lastAt_ = 0;  // start time of the last tween added, for Join
};

}  // namespace engine
