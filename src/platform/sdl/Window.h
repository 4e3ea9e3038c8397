#pragma once

#include <memory>
#include <string>

#include "engine/core/Result.h"

struct SDL_Window;

namespace platform::sdl {

struct WindowOptions {
    std::string title = "Splurge";
    int width = 1280, height = 720;  // in screen points
    bool resizable = true;
    bool highDpi = true;  // the frame in the screen's own pixels, more than the window's points
    bool vsync = true;
    // Multisampling of the frame: fewer where the driver offers fewer, none on a software renderer;
    // $SPLURGE_MSAA overrides.
    int samples = 4;
};

// The SDL window with its OpenGL 3.3 core context. A frame is drawn into an offscreen multisampled
// framebuffer, resolved into a plain one (kept for screenshots) and shown.
class Window {
public:
    // Fails (with SDL's reason) where there is no display or no OpenGL 3.3.
    static engine::Result<std::unique_ptr<Window>> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return window_; }
    // The frame's size in pixels (larger than the window's points on high-density screens).
    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }
    std::string renderer() const;
    // Pixels per window point, for mouse positions.
    float pixelsPerPointX() const;
    float pixelsPerPointY() const;

    // Reads the drawable size again; true when it changed.
    bool RefreshSize();
    void ToggleFullscreen();
    bool fullscreen() const;

    // Binds the frame's framebuffer; the renderers draw between BeginFrame and Present.
    void BeginFrame();
    // Resolves the frame, puts it on screen and swaps.
    void Present();
    // The last presented frame as a PNG file.
    engine::Status SaveScreenshot(const std::string& path) const;

private:
    Window() = default;
    void MakeTargets();
    void FreeTargets();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0, height_ = 0;
    int samples_ = 0;
    int maxSamples_ = 0;
    unsigned msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
    unsigned resolveFbo_ = 0, resolveColor_ = 0;
    bool framePresented_ = false;
};

}  // namespace platform::sdl
