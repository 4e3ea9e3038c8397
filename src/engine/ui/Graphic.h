#pragma once

#include "engine/core/Component.h"
#include "engine/core/LayoutVersion.h"
#include "engine/math/Color.h"

namespace engine {

class Canvas;
class RectTransform;

// Something drawn in a UI rectangle. A graphic with raycastTarget on takes the pointer over its
// whole rectangle, whatever its colour (a transparent image still blocks what lies below). One
// graphic per object.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    void SetAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) {
        raycastTarget_ = on;
        LayoutVersion::Bump();
    }

    RectTransform& rectTransform() const;
    // The nearest canvas among the object and its parents, if any.
    Canvas* canvas() const;

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
