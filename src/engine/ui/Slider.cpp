/*
 * Turns pointer positions into a value between 0 and 1 and shows it through the fill and handle
 * anchors. Presses and drags share one path: ValueAt, then SetValue, which places the parts before
 * running the actions, so listeners see them already moved.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/CloneMap.h"

namespace engine {

void Slider::SetValue(float v) {
    const float before = value_;
    SetValueWithoutNotify(v);
    // Compared after clamping, so setting 1.5 on a slider already at 1 runs nothing.
    if (value_ != before) onValueChanged_.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = std::clamp(v, 0.0f, 1.0f);
    Place();
}

void Slider::Place() {
    if (RectTransform* fill = fillRect_.get()) {
        // Anchors are fractions of the parent, so 0.3 covers its left 30%, and the zero size delta
        // adds nothing beyond that.
        fill->SetAnchors({0, 0}, {value_, 1});
        fill->SetSizeDelta({0, 0});
        fill->SetAnchoredPosition({0, 0});
    }
    if (RectTransform* handle = handleRect_.get()) {
        handle->SetAnchors({value_, 0.5f}, {value_, 0.5f});
        handle->SetAnchoredPosition({0, 0});
    }
}

float Slider::ValueAt(Vector2 screenPoint) const {
    const Rect track = rectTransform().screenRect();
    // A track without width has no position to read, and dividing by it must be avoided; the value
    // stays.
    if (track.width <= 0) return value_;
    return std::clamp((screenPoint.x - track.x) / track.width, 0.0f, 1.0f);
}

Vector2 Slider::ScreenPointOf(float value) const {
    const Rect track = rectTransform().screenRect();
    return {track.x + track.width * std::clamp(value, 0.0f, 1.0f), track.center().y};
}

void Slider::OnPointerDown(const PointerEventData& e) {
    if (isActiveAndEnabled() && IsInteractable()) SetValue(ValueAt(e.position));
}

void Slider::OnDrag(const PointerEventData& e) {
    if (isActiveAndEnabled() && IsInteractable()) SetValue(ValueAt(e.position));
}

void Slider::OnPointerUp(const PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) onRelease_.Invoke(value_);
}

}  // namespace engine
