#pragma once

namespace engine {

// Where content sits inside a rectangle: text inside its box, children inside a layout group.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 from the left edge.
constexpr float HorizontalFactor(TextAnchor a) {
    return static_cast<int>(a) % 3 * 0.5f;
}
// 0, 0.5 or 1 from the top edge.
constexpr float VerticalFactor(TextAnchor a) {
    return static_cast<int>(a) / 3 * 0.5f;
}

}  // namespace engine
