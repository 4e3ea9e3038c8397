/*
 * Switches a rectangle between two stored placements as the screen's shape changes. Set stores
 * both and applies one at once; LateUpdate compares the present shape with applied_ and calls
 * Apply only when they differ.
 */
#include "engine/ui/AdaptiveRect.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectPlacement RectPlacement::Of(const RectTransform& rect) {
    return {rect.anchorMin(), rect.anchorMax(), rect.pivot(), rect.anchoredPosition(), rect.sizeDelta()};
}

void RectPlacement::ApplyTo(RectTransform& rect) const {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(anchoredPosition);
    rect.SetSizeDelta(sizeDelta);
}

bool AdaptiveRect::ScreenIsTall() {
    if (!Screen::HasCurrent()) return false;
    const Screen& s = Screen::Current();
    // 1080 × 1920 is tall, since 1080 < 0.7 × 1920 = 1344; 1920 × 1080 is not.
    return static_cast<float>(s.width()) < kTallAspect * static_cast<float>(s.height());
}

AdaptiveRect& AdaptiveRect::Add(RectTransform& rect, const RectPlacement& tall) {
    // Read before Set, which may overwrite the rectangle with the tall placement.
    const RectPlacement wide = RectPlacement::Of(rect);
    auto& adaptive = rect.gameObject().AddComponent<AdaptiveRect>();
    adaptive.Set(wide, tall);
    return adaptive;
}

void AdaptiveRect::Set(const RectPlacement& wide, const RectPlacement& tall) {
    wide_ = wide;
    tall_ = tall;
    set_ = true;
    Apply();
}

void AdaptiveRect::Apply() {
    // OnEnable also comes here, and without this check the default placements would replace the
    // rectangle's own.
    if (!set_) return;
    const bool tallNow = ScreenIsTall();
    (tallNow ? tall_ : wide_).ApplyTo(RectTransform::Ensure(gameObject()));
    applied_ = tallNow ? Shape::Tall : Shape::Wide;
}

void AdaptiveRect::LateUpdate() {
    if (set_ && applied_ != (ScreenIsTall() ? Shape::Tall : Shape::Wide)) Apply();
}

}  // namespace engine
