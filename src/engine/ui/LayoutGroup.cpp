/*
 * Lays out a group in two steps that LayoutRebuilder runs over a subtree: CalculateAndFit measures
 * the children, innermost group first, and ArrangeChildren places them, outermost group first.
 * childSizes_ and preferredSize_ carry the measurements from one step to the other. Both steps
 * work on a main axis, along which children are lined up, and a cross axis, so rows and columns
 * share the code.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Active children, each given a rectangle if it has none, so that the group can place it.
std::vector<RectTransform*> LaidOutChildren(const GameObject& group) {
    std::vector<RectTransform*> out;
    for (auto& child : group.children())
        if (child->activeSelf()) out.push_back(&RectTransform::Ensure(*child));
    return out;
}

// The child's size in the layout: preferred where the group controls it, current elsewhere.
Vector2 ChildSize(const RectTransform& child, bool controlWidth, bool controlHeight) {
    Vector2 current = child.rect().size();
    if (!controlWidth && !controlHeight) return current;
    // For a nested group this is the result of its own CalculateAndFit, which is why inner groups
    // must be measured earlier.
    Vector2 preferred = LayoutRebuilder::PreferredSize(child.gameObject());
    return {controlWidth ? preferred.x : current.x, controlHeight ? preferred.y : current.y};
}

}  // namespace

void LayoutGroup::LateUpdate() {
    // An active group at any height above takes over, not just one on the direct parent, because
    // its rebuild walks the whole subtree and reaches this group too.
    for (const GameObject* g = gameObject().parent(); g; g = g->parent())
        if (auto* outer = g->GetComponent<LayoutGroup>(); outer && outer->isActiveAndEnabled()) return;
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Ensure(gameObject()));
}

void LayoutGroup::CalculateAndFit() {
    const int main = mainAxis(), cross = 1 - main;
    auto children = LaidOutChildren(gameObject());
    Vector2 content;
    childSizes_.clear();
    for (auto* child : children) {
        Vector2 size = ChildSize(*child, controlChildWidth_, controlChildHeight_);
        childSizes_.push_back(size);
        content[main] += size[main];
        content[cross] = std::max(content[cross], size[cross]);
    }
    // The test keeps the unsigned size() - 1 from wrapping for an empty group. Children 100 and 50
    // wide with spacing 10 and horizontal padding 10 give 150 + 10 + 10 = 170.
    if (children.size() > 1) content[main] += spacing_ * static_cast<float>(children.size() - 1);
    preferredSize_ = content + Vector2(padding_.horizontal(), padding_.vertical());

    RectTransform& self = RectTransform::Ensure(gameObject());
    if (fitWidth_) self.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferredSize_.x);
    if (fitHeight_) self.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferredSize_.y);
}

void LayoutGroup::ArrangeChildren() {
    const int main = mainAxis(), cross = 1 - main;
    auto children = LaidOutChildren(gameObject());
    // Sizes are matched to children by index, so a different count would pair them wrongly or read
    // past the end.
    if (children.size() != childSizes_.size()) return;  // not measured by this pass
    // Read now rather than while measuring, since fitting or an outer group's placement may have
    // resized this group in between.
    Vector2 inner = RectTransform::Ensure(gameObject()).rect().size() -
                    Vector2(padding_.horizontal(), padding_.vertical());
    const Vector2 align{HorizontalFactor(childAlignment_), VerticalFactor(childAlignment_)};
    const Vector2 start{padding_.left, padding_.top};

    // Offsets are measured from the group's upper-left corner inward: x to the right, y downward.
    float contentMain = preferredSize_[main] - (main == 0 ? padding_.horizontal() : padding_.vertical());
    // The factor shares out the free space: inner 200, content 160 and factor 0.5 start the block
    // 20 in. Content larger than the inner size makes this negative, so the block then sticks out
    // on both sides.
    float cursor = start[main] + (inner[main] - contentMain) * align[main];
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        Vector2 size = childSizes_[i];
        Vector2 offset;
        offset[main] = cursor;
        offset[cross] = start[cross] + (inner[cross] - size[cross]) * align[cross];
        cursor += size[main] + spacing_;

        Vector2 pivot = child->pivot();
        // With both anchors on one point the parent's size adds nothing, so the size delta set
        // next is the child's actual size.
        child->SetAnchors({0, 1}, {0, 1});
        child->SetSizeDelta(size);
        // The position is that of the pivot, with y up, while offset runs downward to the child's
        // top edge. A 100 by 20 child at offset (5, 5) with a centred pivot gets (55, -15).
        child->SetAnchoredPosition({offset.x + size.x * pivot.x, -(offset.y + size.y * (1 - pivot.y))});
    }
}

}  // namespace engine
