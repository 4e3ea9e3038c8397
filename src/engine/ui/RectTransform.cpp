/*
 * Resolves anchors, offsets and pivots into frames: a rectangle in local units around the pivot,
 * the pivot's place on the screen, and the accumulated scale. FrameOf climbs the parents until it
 * meets an enabled root canvas or runs out of them, then ChildFrame applies one level at a time on
 * the way back down. The offset setters and SetSizeWithCurrentAnchors work the other way, turning
 * wanted edges or sizes into sizeDelta_ and anchoredPosition_.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

float SafeDiv(float a, float b) {
    // An axis scaled to zero has no inverse; it maps to 0 instead of infinity or NaN.
    return b != 0 ? a / b : 0.0f;
}

const Canvas* RootCanvasOn(const GameObject& object) {
    const Canvas* c = object.GetComponent<Canvas>();
    return c && c->enabled() && c->isRootCanvas() ? c : nullptr;
}

RectTransform::Frame CanvasFrame(const Canvas& canvas) {
    float s = canvas.scaleFactor();
    Vector2 size = canvas.size();
    // The canvas's local zero is its centre: 800 by 600 units at scale 2 give a rectangle from
    // (-400, -300) and a screen origin of (800, 600).
    return {Rect(-size.x * 0.5f, -size.y * 0.5f, size.x, size.y), size * s * 0.5f, {s, s}};
}

}  // namespace

Vector2 RectTransform::Frame::ToLocal(Vector2 screen) const {
    return {SafeDiv(screen.x - origin.x, scale.x), SafeDiv(screen.y - origin.y, scale.y)};
}

Rect RectTransform::Frame::ScreenRect() const {
    Vector2 a = ToScreen(rect.min()), b = ToScreen(rect.max());
    // A negative scale swaps the corners, so they are sorted to keep width and height from turning
    // negative, which Rect::Contains relies on.
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return object.AddComponent<RectTransform>();
}

Vector2 RectTransform::offsetMin() const {
    // The pivot's share of the size lies before the anchored position: position 10, size delta 100
    // and pivot 0.25 put this edge at -15 and the opposite one at 85.
    return anchoredPosition_ - Mul(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Mul(sizeDelta_, Vector2(1, 1) - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Taken before the members change, because offsetMin is derived from them. Moving the edge
    // from -15 to -5 with pivot 0.25 shrinks 100 to 90 and shifts position 10 to 17.5, which
    // leaves the far edge at 85.
    Vector2 change = v - offsetMin();
    Set(sizeDelta_, sizeDelta_ - change);
    Set(anchoredPosition_, anchoredPosition_ + Mul(change, Vector2(1, 1) - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 change = v - offsetMax();
    Set(sizeDelta_, sizeDelta_ + change);
    Set(anchoredPosition_, anchoredPosition_ + Mul(change, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const GameObject* parent = gameObject().parent();
    // The anchors already span part of the parent, so only the difference is stored: a child
    // stretched across a parent 400 wide that should be 300 wide gets -100. Without a parent the
    // size is stored as it is.
    Vector2 parentSize = parent ? FrameOf(*parent).rect.size() : Vector2{};
    if (axis == Axis::Horizontal)
        Set(sizeDelta_, {size - parentSize.x * (anchorMax_.x - anchorMin_.x), sizeDelta_.y});
    else
        Set(sizeDelta_, {sizeDelta_.x, size - parentSize.y * (anchorMax_.y - anchorMin_.y)});
}

Vector3 RectTransform::localScale() const {
    return transform().localScale();
}

void RectTransform::SetLocalScale(Vector3 s) {
    transform().SetLocalScale(s);
}

RectTransform::Frame RectTransform::FrameOf(const GameObject& object) {
    // A root canvas starts the chain, so its own anchors and its parents have no influence on the
    // frame.
    if (const Canvas* canvas = RootCanvasOn(object)) return CanvasFrame(*canvas);
    const GameObject* parent = object.parent();
    // Outside any canvas the parent chain ends in a zero-sized rectangle at the screen origin.
    Frame parentFrame = parent ? FrameOf(*parent) : Frame{};
    return ChildFrame(parentFrame, object);
}

RectTransform::Frame RectTransform::ChildFrame(const Frame& parent, const GameObject& child) {
    Vector3 s3 = child.transform().localScale();
    Vector2 scale{s3.x, s3.y};
    const RectTransform* rt = child.GetComponent<RectTransform>();
    // An object without a RectTransform passes on its parent's rectangle and origin; only its
    // scale counts.
    if (!rt) return {parent.rect, parent.origin, Mul(parent.scale, scale)};
    Vector2 min = parent.rect.min() + Mul(parent.rect.size(), rt->anchorMin_) + rt->offsetMin();
    Vector2 max = parent.rect.min() + Mul(parent.rect.size(), rt->anchorMax_) + rt->offsetMax();
    Vector2 size = max - min;
    // The pivot is placed with the parent's scale alone, so the child's own scale acts around the
    // pivot without moving it. In a parent spanning -400 to 400, centred anchors, position 20,
    // size delta 100 and pivot 0 give edges 20 and 120, a pivot at 20 and a local span of 0 to
    // 100.
    Vector2 pivotInParent = min + Mul(size, rt->pivot_);
    Vector2 corner = -Mul(size, rt->pivot_);
    return {Rect(corner.x, corner.y, size.x, size.y), parent.ToScreen(pivotInParent),
            Mul(parent.scale, scale)};
}

}  // namespace engine
