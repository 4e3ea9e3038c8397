#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayoutVersion.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Places the active children of its object in a row (HorizontalLayoutGroup) or a column
// (VerticalLayoutGroup), in sibling order, inside the padding, `spacing` apart, the block aligned by
// childAlignment. Each child goes in with its preferred size on the axes the group controls and with
// its current size on the others (see LayoutRebuilder::PreferredSize); laid-out children are
// anchored to the group's upper-left corner, and a child without a RectTransform gets one. With fit content
// on an axis the group's own rectangle takes its preferred size there: padding plus the children.
//
// The outermost group of a subtree lays it out again after Update (in LateUpdate) in each frame in
// which anything a layout reads may have changed (LayoutVersion); LayoutRebuilder::
// ForceRebuildLayoutImmediate does it at once, for code that needs the sizes in the same frame.
class LayoutGroup : public Component {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(RectOffset p) {
        padding_ = p;
        LayoutVersion::Bump();
    }
    float spacing() const { return spacing_; }
    void SetSpacing(float s) {
        spacing_ = s;
        LayoutVersion::Bump();
    }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) {
        childAlignment_ = a;
        LayoutVersion::Bump();
    }
    bool controlChildWidth() const { return controlChildWidth_; }
    bool controlChildHeight() const { return controlChildHeight_; }
    void SetControlChildSize(bool width, bool height) {
        controlChildWidth_ = width;
        controlChildHeight_ = height;
        LayoutVersion::Bump();
    }
    bool fitWidth() const { return fitWidth_; }
    bool fitHeight() const { return fitHeight_; }
    void SetFitContent(bool width, bool height) {
        fitWidth_ = width;
        fitHeight_ = height;
        LayoutVersion::Bump();
    }

    // The size computed by the last layout pass.
    Vector2 preferredSize() const { return preferredSize_; }

    void LateUpdate() override;

protected:
    // 0 for a row, 1 for a column.
    virtual int mainAxis() const = 0;

private:
    friend class LayoutRebuilder;

    // Measures the children and the preferred size; fits the group's own rectangle when asked to.
    void CalculateAndFit();
    // Places the children with the sizes measured before the group was fitted (a stretched child's
    // size would change with the fit).
    void ArrangeChildren();
    bool controls(int axis) const { return axis == 0 ? controlChildWidth_ : controlChildHeight_; }

    RectOffset padding_;
    float spacing_ = 0;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    bool controlChildWidth_ = false;
    bool controlChildHeight_ = false;
    bool fitWidth_ = false;
    bool fitHeight_ = false;
    Vector2 preferredSize_;
    std::vector<Vector2> childSizes_;
    std::vector<RectTransform*> children_;  // the laid-out children of the current pass
    bool laidOut_ = false;
    uint64_t laidOutVersion_ = 0;  // LayoutVersion when this group's last pass from LateUpdate began
};

class HorizontalLayoutGroup final : public ComponentT<HorizontalLayoutGroup, LayoutGroup> {
protected:
    int mainAxis() const override { return 0; }
};

class VerticalLayoutGroup final : public ComponentT<VerticalLayoutGroup, LayoutGroup> {
protected:
    int mainAxis() const override { return 1; }
};

}  // namespace engine
