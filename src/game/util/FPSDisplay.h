#pragma once

#include <string>

#include "engine/core/Component.h"

namespace splurge {

// A frame-time read-out in the upper-left corner: the smoothed real frame time and its rate.
class FPSDisplay final : public engine::ComponentT<FPSDisplay> {
public:
    // Seconds; an exponential moving average of the unscaled frame time, so pauses do not show.
    float deltaTime = 0;

    // "16.7 ms (60 fps)" for a deltaTime of 1/60 s.
    static std::string ReadOut(float deltaTime);

    void Update() override;
    void OnGUI() override;
};

}  // namespace splurge
