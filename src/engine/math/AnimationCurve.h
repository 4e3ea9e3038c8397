#pragma once

#include <vector>

namespace engine {

// One key of a curve: a value at a time and the slopes (value per unit of time) on either side.
// An infinite slope makes the curve hold the left key's value up to the next key (a step).
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A curve of keys with tangents, evaluated as game engines do: cubic Hermite between neighbouring
// keys, held at the first and last values outside the keys.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time here, so they may be given in any order.
    explicit AnimationCurve(std::vector<CurveKey> keys);

    // 0 without keys.
    float Evaluate(float time) const;
    const std::vector<CurveKey>& keys() const { return keys_; }

private:
    std::vector<CurveKey> keys_;
};

}  // namespace engine
