#include "platform/web/WebPlatform.h"

#include <emscripten/html5.h>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"

namespace platform::web {
namespace {

constexpr double kStandardGravity = 9.80665;  // m/s², as one g

}  // namespace

WebPlatform::WebPlatform(bool scripted) : scripted_(scripted) {}

engine::Result<std::unique_ptr<WebPlatform>> WebPlatform::Open(const sdl::PlatformOptions& options) {
    using R = engine::Result<std::unique_ptr<WebPlatform>>;
    sdl::PlatformOptions o = options;
    // The browser calls each frame when it is due; waiting in it would only stall the page.
    o.pace = false;
    std::unique_ptr<WebPlatform> p(new WebPlatform(o.scripted));
    if (WebVibrator::Available()) o.vibrator = &p->vibrator_;
    auto opened = sdl::SdlPlatform::Open(o);
    if (!opened) return R::Failure(opened.error());
    p->sdl_ = std::move(*opened);
    return R(std::move(p));
}

WebPlatform::~WebPlatform() {
    Detach();
}

std::string WebPlatform::description() const {
    return sdl_->description() + ", shakes by the device's motion";
}

void WebPlatform::Attach(engine::Engine& engine) {
    sdl_->Attach(engine);
    engine_ = &engine;
    // The page asks for the motion permission where the browser wants one (on the first tap); the
    // readings then arrive between frames.
    emscripten_set_devicemotion_callback(this, false, &WebPlatform::OnMotion);
    // A hidden page gets no frames, and a phone may end it without a word: the game pauses (and
    // saves) in the event itself, before the page's data is copied to IndexedDB.
    emscripten_set_visibilitychange_callback(this, false, &WebPlatform::OnVisibility);
}

int WebPlatform::OnMotion(int, const EmscriptenDeviceMotionEvent* e, void* self) {
    auto& p = *static_cast<WebPlatform*>(self);
    if (!(e->supportedFields & EMSCRIPTEN_DEVICE_MOTION_EVENT_SUPPORTS_ACCELERATION_INCLUDING_GRAVITY))
        return false;
    p.motion_ = {static_cast<float>(e->accelerationIncludingGravityX / kStandardGravity),
                 static_cast<float>(e->accelerationIncludingGravityY / kStandardGravity),
                 static_cast<float>(e->accelerationIncludingGravityZ / kStandardGravity)};
    p.motionSeen_ = true;
    return false;
}

int WebPlatform::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    static_cast<WebPlatform*>(self)->sdl_->SetPaused(e->hidden);
    return false;
}

void WebPlatform::Detach() {
    if (!engine_) return;
    emscripten_set_devicemotion_callback(nullptr, false, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, false, nullptr);
    engine_ = nullptr;
    sdl_->Detach();
}

void WebPlatform::PollEvents() {
    sdl_->PollEvents();
    // The latest reading of the frame, as a phone's accelerometer gives it; a script's run ignores
    // the device, as it ignores the player's other input.
    if (engine_ && motionSeen_ && !scripted_) engine_->input().QueueAcceleration(motion_);
    motionSeen_ = false;
}

}  // namespace platform::web
