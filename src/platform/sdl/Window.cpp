/*
 * Opens an SDL window with an OpenGL context and has frames drawn into framebuffers of its own
 * instead of the window's. BeginFrame binds the multisampled target, or the resolve target when
 * samples_ is 0 or 1; Present copies the result by way of the resolve target to the window and
 * swaps. The resolve target keeps its pixels after the swap, and SaveScreenshot reads them from
 * there. RefreshSize ties both targets to the drawable size. The GL calls need this window's
 * context to be current on the calling thread.
 */
#include "platform/sdl/Window.h"

#include <SDL.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/OpenForWriting.h"
#include "platform/sdl/Gl.h"

namespace platform::sdl {

engine::Result<std::unique_ptr<Window>> Window::Open(const WindowOptions& options) {
    using R = engine::Result<std::unique_ptr<Window>>;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return R::Failure(SDL_GetError());
    // Without a display SDL falls back to drawing off screen, which nobody would see: that counts
    // as no display, unless SDL_VIDEODRIVER asks for it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    // The whole value must equal the driver's name: a list such as "x11,dummy" does not count as
    // asking for dummy.
    if ((driver == "offscreen" || driver == "dummy") && !(wanted && driver == wanted)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return R::Failure("no display (SDL found only its " + driver + " video driver)");
    }
#ifdef __EMSCRIPTEN__
    constexpr int kMinor = 0, kProfile = SDL_GL_CONTEXT_PROFILE_ES;
    constexpr const char* kContext = "OpenGL ES 3.0 (WebGL 2)";
#else
    constexpr int kMinor = 3, kProfile = SDL_GL_CONTEXT_PROFILE_CORE;
    constexpr const char* kContext = "OpenGL 3.3 core";
#endif
    // SDL reads these attributes while it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kProfile);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The window's own framebuffer needs no depth: depth testing happens in the offscreen targets,
    // and Present copies colour only.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // From here on an early return destroys w, and the destructor releases whichever of the window
    // and context exist by then.
    std::unique_ptr<Window> w(new Window());
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->window_) return R::Failure(std::string("cannot open a window: ") + SDL_GetError());
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) return R::Failure(std::string("no ") + kContext + " context: " + SDL_GetError());
    SDL_GL_MakeCurrent(w->window_, w->context_);
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync)
        engine::Log::Warning(std::string("no vertical sync: ") + SDL_GetError());
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    w->maxSamples_ = maxSamples;
    // A software rasteriser pays for every sample: it draws without multisampling unless asked.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool software = name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
    int samples = software ? 0 : options.samples;
    // The variable beats the software check as well. Text that is no number reads as 0, which
    // turns multisampling off; with a driver maximum of 8, "16" ends as 8 and "-2" as 0.
    if (const char* env = std::getenv("SPLURGE_MSAA"); env && *env) samples = std::atoi(env);
    w->samples_ = std::clamp(samples, 0, std::max(0, static_cast<int>(maxSamples)));
    w->RefreshSize();
    return R(std::move(w));
}

Window::~Window() {
    // The targets are GL objects, so they go while the context still exists, and the context goes
    // before its window. After a failed Open there may be no context, and then no GL call is made.
    if (context_) {
        FreeTargets();
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
}

std::string Window::renderer() const {
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(r ? r : "?") + ", OpenGL " + (v ? v : "?");
}

float Window::pixelsPerPointX() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // A drawable 2560 pixels wide in a window of 1280 points gives 2. width_ dates from the last
    // RefreshSize while the points are asked for afresh, so refresh after a resize before
    // converting positions. A width of zero gives 1 rather than a division by zero.
    return w > 0 ? static_cast<float>(width_) / static_cast<float>(w) : 1.0f;
}

float Window::pixelsPerPointY() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h > 0 ? static_cast<float>(height_) / static_cast<float>(h) : 1.0f;
}

bool Window::RefreshSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // A drawable size of zero becomes 1, so that the targets always have storage.
    w = std::max(w, 1);
    h = std::max(h, 1);
    // The test of resolveFbo_ makes the first call build the targets whatever the size.
    if (w == width_ && h == height_ && resolveFbo_) return false;
    width_ = w;
    height_ = h;
    FreeTargets();
    MakeTargets();
    return true;
}

// GL ignores names that are 0, so this also works before the first MakeTargets and when there is
// no multisampled target.
void Window::FreeTargets() {
    GLuint fbos[] = {msaaFbo_, resolveFbo_};
    GLuint rbs[] = {msaaColor_, msaaDepth_, resolveColor_};
    glDeleteFramebuffers(2, fbos);
    glDeleteRenderbuffers(3, rbs);
    msaaFbo_ = msaaColor_ = msaaDepth_ = resolveFbo_ = resolveColor_ = 0;
}

// Overwrites the stored names, so FreeTargets has to run first or the old objects leak.
void Window::MakeTargets() {
    auto target = [&](int samples, GLuint& fbo, GLuint& color, GLuint* depth) {
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        if (depth) {
            glGenRenderbuffers(1, depth);
            glBindRenderbuffer(GL_RENDERBUFFER, *depth);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width_, height_);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *depth);
        }
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    };
    // After a failure samples_ stays 0, so later resizes do not try again, and BeginFrame and
    // Present both switch to the single target.
    if (samples_ > 1 && !target(samples_, msaaFbo_, msaaColor_, &msaaDepth_)) {
        engine::Log::Warning("multisampling is not available; drawing without it");
        GLuint fbo = msaaFbo_;
        GLuint rbs[] = {msaaColor_, msaaDepth_};
        glDeleteFramebuffers(1, &fbo);
        glDeleteRenderbuffers(2, rbs);
        msaaFbo_ = msaaColor_ = msaaDepth_ = 0;
        samples_ = 0;
    }
    // Without multisampling the frame is drawn straight into the resolve target, which then needs depth.
    target(0, resolveFbo_, resolveColor_, samples_ > 1 ? nullptr : &msaaDepth_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The new targets hold no frame yet: after a resize SaveScreenshot fails until the next
    // Present.
    framePresented_ = false;
}

void Window::BeginFrame() {
    // Clears nothing: colour and depth are still those of the last drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 1 ? msaaFbo_ : resolveFbo_);
    glViewport(0, 0, width_, height_);
}

void Window::Present() {
    // The first blit averages the samples into the resolve target; the second copies that to the
    // window. The rectangles are equal because a multisampled blit cannot scale.
    if (samples_ > 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(window_);
    framePresented_ = true;
}

engine::Status Window::SaveScreenshot(const std::string& path) const {
    if (!framePresented_) return engine::Status::Failure("no frame has been drawn yet");
    // At 1280 by 720 a row takes 5120 bytes and the image 3686400.
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    std::vector<unsigned char> pixels(stride * static_cast<std::size_t>(height_));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Blending may leave any alpha in the frame; 255 in bytes 3, 7, 11 and so on keeps the PNG
    // opaque.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    // OpenGL reads the bottom row first; a PNG starts at the top.
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(stride * y),
                         pixels.begin() + static_cast<std::ptrdiff_t>(stride * (y + 1)),
                         pixels.begin() + static_cast<std::ptrdiff_t>(stride * (height_ - 1 - y)));
    // Encoded in memory and written through a check of the path, so that a FIFO or device there is
    // an error rather than a wait.
    std::string png;
    // stb may hand over the file in several pieces; `out` is the &png passed below.
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, width_, height_, 4, pixels.data(), static_cast<int>(stride)))
        return engine::Status::Failure("cannot encode the screenshot as PNG");
    return engine::WriteWholeFile(path, png);
}

void Window::ToggleFullscreen() {
    // Does not touch the targets; the new size takes effect at the next RefreshSize.
    SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

}  // namespace platform::sdl
