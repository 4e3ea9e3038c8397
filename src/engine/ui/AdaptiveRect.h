#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class RectTransform;

// Where a rectangle goes: anchors, pivot, anchored position and size, as RectTransform takes them.
struct RectPlacement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    static RectPlacement Of(const RectTransform& rect);
    void ApplyTo(RectTransform& rect) const;
    bool operator==(const RectPlacement&) const = default;
};

// A rectangle laid out one way on a wide screen and another on a tall one, as phone games switch
// between landscape and portrait layouts: on a screen less than kTallAspect as wide as high (a
// portrait phone) it takes `tall`, elsewhere `wide`. The placement is applied when the object is
// enabled and again when the screen's shape changes sides, never in between, so that tweens of its
// position run undisturbed. Copies (Instantiate) take both placements.
class AdaptiveRect final : public ComponentT<AdaptiveRect> {
public:
    static constexpr float kTallAspect = 0.7f;  // width ÷ height below which a screen is tall

    // The rectangle's placement as it stands becomes the wide one; applies the one for the screen.
    static AdaptiveRect& Add(RectTransform& rect, const RectPlacement& tall);

    const RectPlacement& wide() const { return wide_; }
    const RectPlacement& tall() const { return tall_; }
    void Set(const RectPlacement& wide, const RectPlacement& tall);

    // Whether the current screen is tall.
    static bool ScreenIsTall();
    // Applies the placement of the screen's current shape now (nothing before Set).
    void Apply();

    void OnEnable() override { Apply(); }
    void LateUpdate() override;

private:
    enum class Shape { None, Wide, Tall };
    RectPlacement wide_, tall_;
    bool set_ = false;
    Shape applied_ = Shape::None;
};

}  // namespace engine
