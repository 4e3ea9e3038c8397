#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace engine {

class Texture2D;

// Surface of a mesh: a colour and an optional main texture, replaceable at run time; light it gives
// off itself (emission, added to the lit colour: a highlight), whether it casts a shadow (a ground
// that only receives them need not), and an outline of a few pixels around its silhouette, the same
// width at any distance, so that a far object still reads against its background.
class Material {
public:
    explicit Material(std::string name = "Material") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    Color color = Color::white();
    std::shared_ptr<Texture2D> mainTexture;
    bool transparent = false;
    Color emission = Color::clear();
    bool castsShadows = true;
    Color outlineColor = Color::black();
    float outlineWidth = 0;  // pixels; 0 for none

private:
    std::string name_;
};

}  // namespace engine
