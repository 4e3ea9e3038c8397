#pragma once

#include "engine/core/Component.h"
#include "engine/core/LayoutVersion.h"
#include "engine/math/Vector.h"

namespace engine {

// Root of a user interface drawn over the screen. The layout is made for a 1920 × 1080 reference
// screen and scaled to the real one: by default the scale factor matches the height
// (screen height ÷ 1080), so the canvas is always 1080 units high and as wide as the screen's aspect
// ratio makes it (1920 on 16:9, 1440 on 4:3), but never narrower than kMinimumWidth: on a screen
// narrower than that (a portrait phone) the width is matched instead, and the canvas grows taller,
// so that a layout that fits a 1080 × 1080 square fits every screen. matchWidthOrHeight blends
// towards matching the width (0), geometrically, as the common engines do.
//
// Canvases with a higher sort order draw (and take the pointer) above lower ones; equal orders go
// by the order in which they were enabled. A canvas under another canvas is an ordinary part of its
// parent's hierarchy.
class Canvas final : public ComponentT<Canvas> {
public:
    static constexpr Vector2 kReferenceResolution{1920, 1080};
    static constexpr float kMinimumWidth = 1080;

    int sortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) {
        sortOrder_ = order;
        LayoutVersion::Bump();
    }
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // Size of the canvas in canvas units.
    Vector2 size() const;
    // No enabled canvas among the parents.
    bool isRootCanvas() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    int sortOrder_ = 0;
    float match_ = 1;
};

}  // namespace engine
