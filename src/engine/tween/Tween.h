#pragma once

#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// Handle of a value tween, made by TweenManager::To or the transform helpers.
class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;  // an empty handle: not active, every call a no-op
    explicit Tween(const std::shared_ptr<TweenNode>& node) : TweenHandle(node) {}

    Tween& SetEase(Ease ease) {
        return Set([&](TweenNode& n) { n.SetEase(ease); });
    }
};

}  // namespace engine
