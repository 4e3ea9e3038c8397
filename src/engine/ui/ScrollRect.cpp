/*
 * Converts between a content rectangle's place and a scroll position, and moves the content when
 * dragged. ContentBounds brings the viewport and the content into viewport units, and both the
 * position methods and OnDrag work on that result. Every change ends in MoveContent, which turns a
 * viewport-unit step into the units of the content's anchored position. Without content, reads
 * give 0 and moves do nothing.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"

namespace engine {

RectTransform& ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return *v;
    return RectTransform::Ensure(gameObject());
}

bool ScrollRect::ContentBounds(Bounds& out) const {
    RectTransform* content = content_.get();
    if (!content) return false;
    RectTransform::Frame view = viewport().frame();
    Rect contentScreen = content->screenRect();
    Vector2 a = view.ToLocal(contentScreen.min()), b = view.ToLocal(contentScreen.max());
    out.viewMin = view.rect.min();
    out.viewSize = view.rect.size();
    // The two corners are sorted per axis, so a mirrored mapping still yields a lower-left corner
    // and a size that is not negative.
    out.contentMin = {std::min(a.x, b.x), std::min(a.y, b.y)};
    out.contentSize = {std::abs(b.x - a.x), std::abs(b.y - a.y)};
    return true;
}

float ScrollRect::NormalizedPosition(int axis) const {
    Bounds b;
    if (!ContentBounds(b)) return 0;
    float hidden = b.contentSize[axis] - b.viewSize[axis];
    float offset = b.viewMin[axis] - b.contentMin[axis];
    // Nothing is hidden, so dividing by the hidden length would be meaningless; the small
    // tolerance keeps rounding in the offset from reading as 1.
    if (hidden <= 0) return offset > 0.001f ? 1.0f : 0.0f;
    return offset / hidden;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    Bounds b;
    if (!ContentBounds(b)) return;
    float hidden = std::max(0.0f, b.contentSize[axis] - b.viewSize[axis]);
    // A viewport from 0 to 100 with content 300 long hides 200, so 0.25 puts the content's start
    // at -50.
    float wantedMin = b.viewMin[axis] - value * hidden;
    Vector2 delta;
    delta[axis] = wantedMin - b.contentMin[axis];
    MoveContent(delta);
}

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* content = content_.get();
    if (!content || (delta.x == 0 && delta.y == 0)) return;
    // Viewport units → screen pixels → units of the content's parent, where its position lives.
    RectTransform::Frame view = viewport().frame();
    const GameObject* parent = content->gameObject().parent();
    RectTransform::Frame parentFrame = parent ? RectTransform::FrameOf(*parent) : RectTransform::Frame{};
    // A parent scaled to zero gives no movement on that axis instead of an infinite position.
    auto ratio = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    Vector2 local{ratio(delta.x * view.scale.x, parentFrame.scale.x),
                  ratio(delta.y * view.scale.y, parentFrame.scale.y)};
    content->SetAnchoredPosition(content->anchoredPosition() + local);
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    Bounds b;
    if (!ContentBounds(b)) return;
    RectTransform::Frame view = viewport().frame();
    // Mapping both pointer positions and subtracting cancels the frame's origin, leaving the drag
    // step in viewport units.
    Vector2 move = view.ToLocal(e.position) - view.ToLocal(e.position - e.delta);
    Vector2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_)) continue;
        // Keep the content covering the viewport: its start between the viewport's start and the
        // hidden length before it.
        float hidden = std::max(0.0f, b.contentSize[axis] - b.viewSize[axis]);
        // With a viewport from 0 to 100 and content 300 long, the start stays within -200 to 0; a
        // step of -30 from -190 is cut to -10. Content that fits has equal limits and snaps to the
        // viewport's start.
        float lowest = b.viewMin[axis] - hidden, highest = b.viewMin[axis];
        float wanted = std::clamp(b.contentMin[axis] + move[axis], lowest, highest);
        delta[axis] = wanted - b.contentMin[axis];
    }
    MoveContent(delta);
}

}  // namespace engine
