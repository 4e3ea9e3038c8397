/*
 * Shrinks an RGBA8 image to half size by averaging blocks of four taps per channel, reusing the
 * storage of `out` where it is large enough.
 */
#include "platform/sdl/Mipmaps.h"

#include <algorithm>
#include <cstddef>

namespace platform::sdl {

void HalveRgba(const std::uint8_t* pixels, int width, int height, std::vector<std::uint8_t>& out) {
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    // Along a side of one pixel both taps read that pixel.
    const int dx = width > 1 ? 1 : 0, dy = height > 1 ? 1 : 0;
    out.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::uint8_t* o = out.data();
    for (int y = 0; y < h; ++y) {
        // A step of dy + 1 rows skips whole blocks. For a 5×1 image, the second output pixel
        // averages pixels 2 and 3, and pixel 4 is unused.
        const std::uint8_t* top = pixels + static_cast<std::size_t>(y * (dy + 1)) * stride;
        const std::uint8_t* bottom = top + static_cast<std::size_t>(dy) * stride;
        for (int x = 0; x < w; ++x) {
            const std::size_t a = static_cast<std::size_t>(x * (dx + 1)) * 4,
                              b = a + static_cast<std::size_t>(dx) * 4;
            // Adding 2 rounds to nearest: a sum of 3 gives 1, not 0.
            for (int c = 0; c < 4; ++c)
                *o++ = static_cast<std::uint8_t>(
                    (top[a + c] + top[b + c] + bottom[a + c] + bottom[b + c] + 2) / 4);
        }
    }
}

}  // namespace platform::sdl
