#pragma once

#include <cstdint>
#include <vector>

namespace platform::sdl {

// The next smaller level of an RGBA8 mip chain: each side halved (at least 1), each pixel the
// rounded mean of the 2×2 block above it (of the 2×1 or 1×2 one along a side of 1 pixel); an odd
// last row or column is left out, as in the usual box filter. Made on the CPU because Mesa's
// software renderer compiles a blit shader for glGenerateMipmap, about 90 ms at the first upload.
void HalveRgba(const std::uint8_t* pixels, int width, int height, std::vector<std::uint8_t>& out);

}  // namespace platform::sdl
