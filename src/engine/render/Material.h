#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace engine {

class Texture2D;

// Surface of a mesh: a colour and an optional main texture, replaceable at run time.
class Material {
public:
    explicit Material(std::string name = "Material") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    Color color = Color::white();
    std::shared_ptr<Texture2D> mainTexture;
    bool transparent = false;

private:
    std::string name_;
};

}  // namespace engine
