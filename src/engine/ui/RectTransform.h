#pragma once

#include "engine/core/Component.h"
#include "engine/core/LayoutVersion.h"
#include "engine/math/Vector.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class GameObject;

// The rectangle of a UI object, placed relative to its parent's rectangle as in the common engine
// model: the anchors pick two reference points in the parent rectangle (fractions of its size, from
// its lower-left corner); the corner offsets (offsetMin, offsetMax) are this rectangle's lower-left
// and upper-right corners relative to those points. anchoredPosition and sizeDelta say the same
// thing another way: the pivot's position relative to the anchors' reference point and the size
// beyond the anchors' span.
//
// Units are canvas units; y points up. Scale comes from the object's Transform (local scale, about
// the pivot); the Transform's position and rotation play no part in the UI. An object under the
// canvas without a RectTransform fills its parent's rectangle.
class RectTransform final : public ComponentT<RectTransform> {
public:
    enum class Axis { Horizontal, Vertical };

    // Where a rectangle lies on screen: its local rectangle (relative to its pivot) and the mapping
    // from local units to screen pixels, screen = origin + scale × local. Rotation is not modelled,
    // so the mapping is a per-axis scale and an offset.
    struct Frame {
        Rect rect;
        Vector2 origin;
        Vector2 scale{1, 1};

        Vector2 ToScreen(Vector2 local) const {
            return {origin.x + scale.x * local.x, origin.y + scale.y * local.y};
        }
        Vector2 ToLocal(Vector2 screen) const;
        Rect ScreenRect() const;
    };

    // The RectTransform of `object`, added when it has none.
    static RectTransform& Ensure(GameObject& object);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    // Every change counts as a layout change (LayoutVersion), which hit-test caches watch.
    void SetAnchorMin(Vector2 v) { Set(anchorMin_, v); }
    void SetAnchorMax(Vector2 v) { Set(anchorMax_, v); }
    void SetAnchors(Vector2 min, Vector2 max) {
        Set(anchorMin_, min);
        Set(anchorMax_, max);
    }
    void SetPivot(Vector2 v) { Set(pivot_, v); }
    void SetAnchoredPosition(Vector2 v) { Set(anchoredPosition_, v); }
    void SetAnchoredPositionX(float x) { Set(anchoredPosition_, {x, anchoredPosition_.y}); }
    void SetAnchoredPositionY(float y) { Set(anchoredPosition_, {anchoredPosition_.x, y}); }
    void SetSizeDelta(Vector2 v) { Set(sizeDelta_, v); }

    // Lower-left and upper-right corners relative to the anchors' reference points. Setting one
    // corner keeps the other where it is.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // Makes the rectangle `size` long on `axis` with the current anchors, keeping the pivot in place.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    Vector3 localScale() const;
    void SetLocalScale(Vector3 s);

    // The rectangle in local units, relative to the pivot (x, y = −size × pivot).
    Rect rect() const { return frame().rect; }
    // The rectangle in screen pixels (origin bottom-left), with every parent and scale applied.
    Rect screenRect() const { return frame().ScreenRect(); }
    Frame frame() const { return FrameOf(gameObject()); }
    Vector2 LocalToScreen(Vector2 local) const { return frame().ToScreen(local); }
    Vector2 ScreenToLocal(Vector2 screen) const { return frame().ToLocal(screen); }

    // The frame of any object: a root canvas covers the screen, other objects follow their parents.
    static Frame FrameOf(const GameObject& object);
    // The frame of `child` given its parent's frame.
    static Frame ChildFrame(const Frame& parent, const GameObject& child);

private:
    static void Set(Vector2& field, Vector2 v) {
        if (field.x == v.x && field.y == v.y) return;
        field = v;
        LayoutVersion::Bump();
    }

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
