#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "platform/api/Platform.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/web/WebVibrator.h"

struct EmscriptenDeviceMotionEvent;
struct EmscriptenVisibilityChangeEvent;

namespace platform::web {

// The browser's platform: the window's SDL platform on the page's canvas (WebGL 2, the canvas's
// touches with several fingers, mouse, keys and sound through SDL's own browser back-end), with the
// device's motion as its accelerometer and navigator.vibrate as its vibrator. The browser paces the
// frames (one an animation frame), so the platform never waits; the canvas follows the page's size
// in the screen's own pixels.
class WebPlatform final : public Platform {
public:
    // With `scripted` a script plays the game at the canvas's fixed size, the player's input ignored.
    static engine::Result<std::unique_ptr<WebPlatform>> Open(const sdl::PlatformOptions& options);
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    int width() const override { return sdl_->width(); }
    int height() const override { return sdl_->height(); }
    std::string description() const override;
    void Attach(engine::Engine& engine) override;
    void Detach() override;
    void StartFrames() override { sdl_->StartFrames(); }
    void PollEvents() override;
    double NextFrameTime() override { return sdl_->NextFrameTime(); }
    engine::Status SaveScreenshot(const std::string& path) const override {
        return sdl_->SaveScreenshot(path);
    }
    const engine::FrameStats* frameStats() const override { return sdl_->frameStats(); }

private:
    explicit WebPlatform(bool scripted);
    static int OnMotion(int eventType, const EmscriptenDeviceMotionEvent* event, void* self);
    static int OnVisibility(int eventType, const EmscriptenVisibilityChangeEvent* event, void* self);

    WebVibrator vibrator_;  // before the SDL platform, which runs it
    std::unique_ptr<sdl::SdlPlatform> sdl_;
    bool scripted_;
    engine::Engine* engine_ = nullptr;
    bool motionSeen_ = false;
    engine::Vector3 motion_;  // the last reading, in g
};

}  // namespace platform::web
