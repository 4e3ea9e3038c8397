#pragma once

#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"

namespace splurge {

// Keeps the desk in view on narrow and tall screens: the camera's rig (this object) is moved back
// along its view, away from the point it looks at, until `fitWidth` metres across that point fit
// the screen's width, and on a screen narrower than 3:2 the camera's lens shifts the picture up,
// to leave the lower part of the screen to the touch controls; on a screen wide enough nothing
// changes. The camera's own animations (the shake, the shooting mode's move) play on top,
// relative to the rig.
class CameraFitter final : public engine::ComponentT<CameraFitter> {
public:
    engine::Handle<engine::Camera> camera;
    engine::Vector3 lookAt;  // the point the rig looks at
    float fitWidth = 6.4f;   // metres across lookAt that stay in view

    // The lens shift for a screen of this width ÷ height.
    static float LensShiftFor(float aspect);

    // Takes the rig's placement as it stands as the nearest one, and fits it to the screen.
    void Init();
    void LateUpdate() override;

private:
    void Fit();

    engine::Vector3 nearest_;  // the scene's placement of the rig
    float fittedAspect_ = 0;

public:
    using Definition = CameraFitter;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"camera", &CameraFitter::camera},
                          engine::Member{"lookAt", &CameraFitter::lookAt},
                          engine::Member{"fitWidth", &CameraFitter::fitWidth}};
    }
};

}  // namespace splurge
