#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture2D;

// A picture (or, without one, a plain rectangle) in the graphic's colour. A Filled image shows only
// the left fillAmount of its rectangle, as progress bars do; the whole rectangle still takes the
// pointer.
class Image final : public ComponentT<Image, Graphic> {
public:
    enum class Type { Simple, Filled };

    const std::shared_ptr<Texture2D>& picture() const { return picture_; }
    void SetPicture(std::shared_ptr<Texture2D> picture) { picture_ = std::move(picture); }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

private:
    std::shared_ptr<Texture2D> picture_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1;
};

}  // namespace engine
