/*
 * Evaluates a sorted, non-empty key list at one moment by blending the two keys around it.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

Vector3 SampleKeys(const std::vector<Keyframe>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    // Keys at 1 and 3 sampled at 1.5 give 0.5 / 2 = 0.25.
    const float f = span > 0 ? (time - prev->time) / span : 1.0f;
    return Vector3::Lerp(prev->value, next->value, f);
}

}  // namespace engine
