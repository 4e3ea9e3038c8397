/*
 * Works out a canvas's scale and size from the current screen on each call, and keeps the canvas
 * registered with UISystem while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

Vector2 ScreenSize() {
    if (!Screen::HasCurrent()) return Canvas::kReferenceResolution;
    const Screen& s = Screen::Current();
    return {static_cast<float>(s.width()), static_cast<float>(s.height())};
}

}  // namespace

void Canvas::SetMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
    LayoutVersion::Bump();
}

float Canvas::scaleFactor() const {
    Vector2 screen = ScreenSize();
    // The logarithms need positive sizes, and size() divides by this result.
    if (screen.x <= 0 || screen.y <= 0) return 1;
    float logWidth = std::log2(screen.x / kReferenceResolution.x);
    float logHeight = std::log2(screen.y / kReferenceResolution.y);
    // On 1080 × 1920 with match 1 the height gives 1.78, but the width limit of 1080 / 1080 = 1
    // wins, so size() is 1080 × 1920.
    return std::min(std::exp2(logWidth + (logHeight - logWidth) * match_), screen.x / kMinimumWidth);
}

Vector2 Canvas::size() const {
    return ScreenSize() / scaleFactor();
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so the canvas never counts itself.
    for (const GameObject* g = gameObject().parent(); g; g = g->parent())
        if (const Canvas* c = g->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

void Canvas::OnEnable() {
    UISystem::Current().AddCanvas(*this);
}

void Canvas::OnDisable() {
    UISystem::Current().RemoveCanvas(*this);
}

}  // namespace engine
