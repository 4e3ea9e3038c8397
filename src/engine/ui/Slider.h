#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A horizontal slider from 0 to 1 over its own rectangle (the track). Pressing it or dragging over
// it sets the value at the pointer; the fill rectangle then reaches from the left edge to the value
// and the handle sits there. Changes of the value run the value-changed actions; letting go runs
// the release actions (with the value then), for work that should not follow every step.
class Slider final : public ComponentT<Slider, Selectable>, public IDragHandler, public IPointerUpHandler {
public:
    float value() const { return value_; }
    // Clamped to 0..1; runs the actions when the value changes.
    void SetValue(float v);
    // Sets the value and places the fill and the handle, without running the actions.
    void SetValueWithoutNotify(float v);
    UIEvent<float>& onValueChanged() { return onValueChanged_; }
    UIEvent<float>& onRelease() { return onRelease_; }

    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* r) { fillRect_ = r; }
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* r) { handleRect_ = r; }

    // The value under a screen point: where it lies along the track.
    float ValueAt(Vector2 screenPoint) const;
    // The screen point of `value` on the track's middle line.
    Vector2 ScreenPointOf(float value) const;

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

private:
    void Place();

    float value_ = 0;
    Handle<RectTransform> fillRect_;
    Handle<RectTransform> handleRect_;
    UIEvent<float> onValueChanged_;
    UIEvent<float> onRelease_;

public:
    using Definition = Slider;
    // The members that refer to other objects, which a copy points at its own (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{Member{"fillRect", &Slider::fillRect_}, Member{"handleRect", &Slider::handleRect_},
                          Member{"onValueChanged", &Slider::onValueChanged_},
                          Member{"onRelease", &Slider::onRelease_}};
    }
};

}  // namespace engine
