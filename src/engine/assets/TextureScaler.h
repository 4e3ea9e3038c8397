#pragma once

#include <cstddef>
#include <memory>

#include "engine/assets/Texture2D.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/Result.h"

namespace engine {

// What draws a rescaled picture on a graphics card: the platform that draws lends one.
class TextureDrawer {
public:
    virtual ~TextureDrawer() = default;
    // `source` drawn as TextureScaler describes into a new picture of width × height pixels.
    virtual Result<Texture2D> Draw(const Texture2D& source, int width, int height) = 0;
};

// Rescales pictures as a game draws them into a render target: a target of the new size cleared to
// transparent black and the picture drawn over it as one quad covering it, sampled bilinearly at the
// target's pixel centres (clamped at the edges, no mipmaps). Composited over a transparent target,
// the picture keeps its own colours and alpha (a plain alpha blend would multiply the colours by the
// alpha and square the alpha). Row 0 of the result samples row 0 of the source. With a drawer lent by
// the platform the graphics card does it; without (headless) the same sums run on the CPU, so both
// give the same pixels within rounding.
class TextureScaler : public CurrentInstance<TextureScaler> {
public:
    // Largest result, in pixels (64 MiB of RGBA), so that no request asks for unbounded memory.
    static constexpr std::size_t kMaxPixels = std::size_t{1} << 24;

    // The drawer to use, or null for the CPU; it must outlive its use here (SetDrawer(nullptr) first).
    void SetDrawer(TextureDrawer* drawer) { drawer_ = drawer; }
    bool drawsOnGpu() const { return drawer_ != nullptr; }

    // A new picture named like `source`; sides from 1 to Texture2D::kMaxSize and at most kMaxPixels
    // in all, or a failure.
    Result<std::shared_ptr<Texture2D>> Rescale(const Texture2D& source, int width, int height) const;
    static Texture2D RescaleOnCpu(const Texture2D& source, int width, int height);

private:
    TextureDrawer* drawer_ = nullptr;
};

}  // namespace engine
