#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture2D;

// A picture (or, without one, a plain rectangle) in the graphic's colour. A Filled image shows only
// the left fillAmount of its rectangle, as progress bars do; the whole rectangle still takes the
// pointer. A Sliced image is a nine-slice frame: the picture's borders (in its pixels, one pixel a
// canvas unit) keep their size and the middle stretches. A corner radius (canvas units) rounds the
// rectangle's corners; drawing only, the pointer still sees the whole rectangle.
class Image final : public ComponentT<Image, Graphic> {
public:
    enum class Type { Simple, Filled, Sliced };
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
        bool operator==(const Border&) const = default;
    };

    const std::shared_ptr<Texture2D>& picture() const { return picture_; }
    void SetPicture(std::shared_ptr<Texture2D> picture) { picture_ = std::move(picture); }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    const Border& sliceBorder() const { return sliceBorder_; }
    void SetSliceBorder(Border border) { sliceBorder_ = border; }
    float cornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius > 0 ? radius : 0; }

private:
    std::shared_ptr<Texture2D> picture_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1;
    Border sliceBorder_;
    float cornerRadius_ = 0;
};

}  // namespace engine
