#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenNode.h"

namespace engine {

// Value types a tween can drive.
template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
    std::same_as<T, Quaternion> || std::same_as<T, Color>;

// Unclamped, so that overshooting easings overshoot; rotations take the shortest arc and stop at the
// ends (slerp is clamped).
template <Tweenable T>
T TweenLerp(const T& a, const T& b, float t) {
    if constexpr (std::same_as<T, Quaternion>) {
        return Quaternion::Slerp(a, b, t);
    } else {
        return a + (b - a) * t;
    }
}

// A tween of one value: reads the start through the getter when it starts (after its delay) and writes
// the eased value through the setter each time it advances; the last write is exactly the end value.
template <Tweenable T>
class ValueTween final : public TweenNode {
public:
    // Sets up the tween of a new or recycled node.
    void Init(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
        getter_ = std::move(getter);
        setter_ = std::move(setter);
        end_ = end;
        duration_ = duration > 0 ? duration : 0;
    }

    double Duration() const override { return duration_; }

protected:
    void Start() override { start_ = getter_(); }
    void Apply(double local, bool atEnd) override {
        if (atEnd) {
            setter_(end_);
        } else {
            setter_(TweenLerp(start_, end_, EaseValue(ease_, static_cast<float>(local / duration_))));
        }
    }
    void Clear(std::vector<std::shared_ptr<TweenNode>>&) override {
        getter_ = nullptr;
        setter_ = nullptr;
        start_ = {};
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_{};
    double duration_ = 0;
};

}  // namespace engine
