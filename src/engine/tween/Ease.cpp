/*
 * Computes each easing curve as a polynomial of t, with no state and no clamping, so the caller
 * has to keep t within [0, 1].
 */
#include "engine/tween/Ease.h"

namespace engine {
namespace {

// Three parabolic bounces of shrinking height after the first arc up to 1.
float OutBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    // k is d squared, so this arc reaches exactly 1 at t = 1 / d, where the first bounce begins.
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    const float u = t - 1;  // negative progress left
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return 1 - u * u;
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::OutBack: {
            constexpr float s = 1.70158f;
            // At t = 0.5, u is -0.5 and the result is about 1.09, already past the end value.
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::OutQuint:
            return 1 + u * u * u * u * u;
    }
    return t;
}

}  // namespace engine
