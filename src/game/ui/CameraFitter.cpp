/*
 * Places the camera rig by the screen's aspect ratio. Init must run first, because each fit starts
 * from the placement recorded there and not from the current one, so a screen made wider again
 * brings the rig back; LateUpdate then refits when the aspect changes.
 */
#include "game/ui/CameraFitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/math/Trig.h"

namespace splurge {

void CameraFitter::Init() {
    nearest_ = transform().position();
    Fit();
}

void CameraFitter::LateUpdate() {
    const engine::Screen& s = engine::Screen::Current();
    if (static_cast<float>(s.width()) / static_cast<float>(s.height()) != fittedAspect_) Fit();
}

float CameraFitter::LensShiftFor(float aspect) {
    // An aspect of 1.5 or more gives 0, 1.0 gives 0.25, and 0.8 or less stays at 0.35.
    return std::clamp(0.5f * (1.5f - aspect), 0.0f, 0.35f);
}

void CameraFitter::Fit() {
    const engine::Screen& s = engine::Screen::Current();
    if (s.width() <= 0 || s.height() <= 0 || !camera) return;
    fittedAspect_ = static_cast<float>(s.width()) / static_cast<float>(s.height());
    camera->lensShift = {0, LensShiftFor(fittedAspect_)};
    const engine::Vector3 view = lookAt - nearest_;
    const float nearestDistance = view.Magnitude();
    if (nearestDistance <= 0) return;
    const float halfWidth = engine::Tan(camera->fieldOfView * 0.5f * 3.14159265f / 180) * fittedAspect_;
    // The visible width at distance d is 2 * halfWidth * d, solved here for fitWidth: a halfWidth
    // of 0.5 needs 6.4 metres.
    const float distance = std::max(nearestDistance, fitWidth / (2 * halfWidth));
    transform().SetPosition(lookAt - view * (distance / nearestDistance));
}

}  // namespace splurge
