#pragma once

#include "engine/assets/TextureScaler.h"
#include "platform/sdl/GlProgram.h"

namespace platform::sdl {

// Rescales pictures on the graphics card, as engine::TextureScaler describes: a framebuffer of the
// new size with a 24-bit depth buffer, cleared to transparent black, the picture drawn over it as
// one full-target quad with linear filtering (over a transparent target the composite is the
// picture's own colour and alpha, so nothing is blended), the pixels read back, the target
// released. Runs on the thread that owns the window's context, and leaves its state as it was.
class GpuTextureScaler final : public engine::TextureDrawer {
public:
    engine::Status Init();
    engine::Result<engine::Texture2D> Draw(const engine::Texture2D& source, int width, int height) override;

private:
    GlProgram program_;
};

}  // namespace platform::sdl
