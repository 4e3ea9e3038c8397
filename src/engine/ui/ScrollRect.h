#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A scroll view: a content rectangle moved inside a viewport (by default the scroll view's own
// rectangle). The normalised position runs from 0 (content's left or bottom edge at the viewport's)
// to 1 (right or top edge at the viewport's). Dragging moves the content along the enabled axes,
// held within those limits. Only the horizontal axis is on by default.
class ScrollRect final : public ComponentT<ScrollRect>,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The viewport, or the scroll view's own rectangle when none is set.
    RectTransform& viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }

    // Content that fits the viewport reads 0 (or 1 when it lies past the viewport's start); setting
    // a position then aligns the content's start with the viewport's.
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }

    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData&) override {}

private:
    struct Bounds {
        Vector2 viewMin, viewSize, contentMin, contentSize;  // in viewport units
    };
    bool ContentBounds(Bounds& out) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    // Moves the content by `delta` viewport units.
    void MoveContent(Vector2 delta);

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = false;

public:
    using Definition = ScrollRect;
    // The members that refer to other objects, which a copy points at its own (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{Member{"content", &ScrollRect::content_},
                          Member{"viewport", &ScrollRect::viewport_}};
    }
};

}  // namespace engine
