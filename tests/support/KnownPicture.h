#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/assets/Texture2D.h"

namespace testsupport {

// A 2 × 2 picture with a known pixel in each corner: red, green on the top row; blue and
// half-transparent white below.
inline engine::Texture2D KnownPicture() {
    return engine::Texture2D(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128},
                             "known");
}

// The pixel (x, y) of a rescaled picture, row 0 on top.
inline std::vector<int> PixelAt(const engine::Texture2D& t, int x, int y) {
    const auto* p = &t.pixels()[(static_cast<std::size_t>(y) * t.width() + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Whether every channel of `a` lies within `tolerance` of `b`.
inline bool Near(const std::vector<int>& a, const std::vector<int>& b, int tolerance) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    return a.size() == b.size();
}

}  // namespace testsupport
