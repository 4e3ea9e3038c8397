#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

// The settings of a Touchpad, which copies (Instantiate) take whole.
struct TouchpadDef {
    // Axis units per canvas unit of finger movement: at 0.01, a drag of 100 units adds up to 1.
    float sensitivity = 0.01f;
    bool operator==(const TouchpadDef&) const = default;
};

// An on-screen area that turns finger drags into two axes, as a laptop's touchpad does: each frame
// the axes are how far the finger moved since the previous frame, in canvas units (the 1080-unit
// high reference layout, so any screen size feels the same), times the sensitivity; zero while
// it rests or nothing is down. The first finger (or the mouse) pressed on the pad drives it until
// it lifts, wherever it goes meanwhile; another finger then takes over. It takes no selection.
//   float turn = TouchControls::GetAxes("Touchpad0").x;
class Touchpad final : public ComponentT<Touchpad, Selectable>, public IPointerUpHandler {
public:
    Touchpad();
    Touchpad(const Touchpad& other);

    const TouchpadDef& def() const { return def_; }
    void SetDef(TouchpadDef def) { def_ = def; }
    float sensitivity() const { return def_.sensitivity; }
    void SetSensitivity(float s) { def_.sensitivity = s; }

    bool isPressed() const { return !holders_.empty(); }
    // This frame's axes: x to the right, y upwards.
    Vector2 axes() const;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Holder {
        int pointerId;
        int64_t pressFrame;
    };
    // Pixels → axis units on the pad's canvas.
    Vector2 Scaled(Vector2 pixels) const;

    TouchpadDef def_;
    std::vector<Holder> holders_;  // in order of pressing; the first drives the axes
    // The driving pointer's last movement, for the frame in which it lifted.
    int64_t liftFrame_ = -1;
    Vector2 liftDelta_;
};

}  // namespace engine
