#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Result.h"
#include "engine/math/Vector.h"
#include "engine/runtime/FrameStats.h"
#include "platform/api/Platform.h"
#include "platform/sdl/Window.h"

namespace engine {
class Engine;
class VibratorDevice;
}  // namespace engine

namespace platform::sdl {

class AudioOut;
class InputMapper;
class SceneRenderer;
class UIRenderer;
class SdlVibrator;
class GpuCache;
class GpuTextureScaler;

struct PlatformOptions {
    WindowOptions window;
    // A script plays the game: the player's input and the window's focus are ignored and the window
    // keeps its size (in pixels, also on a high-density screen), so that the run goes exactly as it
    // would headless at that size.
    bool scripted = false;
    int scriptedFps = 60;
    // Collect frame times (the GPU's work and showing the frame included) for frameStats().
    bool frameStats = false;
    // Wait for the next frame (the cap at the frame rate); benchmarks run flat out.
    bool pace = true;
    // The platform's own vibrator motor (it must outlive the platform); none: SDL's rumble.
    engine::VibratorDevice* vibrator = nullptr;
};

// The windowed platform: an SDL window with OpenGL drawing of the scene and the interface, the
// player's mouse, touches, keys, text and accelerometer as engine input, and sound. Attach hooks it
// into an engine: the engine's render step then draws, shows the frame, feeds the sound device and
// waits for the next frame (vertical sync, and a cap at the frame rate).
class SdlPlatform final : public Platform {
public:
    static engine::Result<std::unique_ptr<SdlPlatform>> Open(const PlatformOptions& options);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // The frame's size in pixels; the engine's screen has this size.
    int width() const override;
    int height() const override;
    void Attach(engine::Engine& engine) override;
    void Detach() override;

    // Handles what happened since the last call: input, focus (the application's pause and resume
    // notifications), resizing (the screen's new size), fullscreen keys and closing (quit).
    void PollEvents() override;
    // The time since the last call (or since the frame clock started): the render step already
    // waited for the frame (vertical sync and the cap at the frame rate).
    double NextFrameTime() override;

    // The application's pause (the player's input let go) or resume, once each; a script's run
    // keeps playing.
    void SetPaused(bool paused);

    engine::Status SaveScreenshot(const std::string& path) const override;
    const engine::FrameStats* frameStats() const override { return options_.frameStats ? &stats_ : nullptr; }
    void ClearFrameStats() { stats_ = {}; }
    void StartFrames() override;
    // Draw calls and mesh instances of the last frame's scene.
    std::size_t sceneDrawCalls() const;
    std::size_t sceneInstances() const;
    // The renderer, multisampling and sound, for the log.
    std::string description() const override;

private:
    explicit SdlPlatform(const PlatformOptions& options);
    void Render();
    void FollowTextInput();
    void Pace();
    engine::VibratorDevice* motor() const;

    PlatformOptions options_;
    engine::Engine* engine_ = nullptr;
    std::unique_ptr<Window> window_;
    std::unique_ptr<GpuCache> cache_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UIRenderer> ui_;
    std::unique_ptr<SdlVibrator> vibrator_;
    std::unique_ptr<GpuTextureScaler> scaler_;
    std::unique_ptr<AudioOut> audio_;
    std::unique_ptr<InputMapper> input_;
    std::string audioStatus_;
    engine::FrameStats stats_;
    std::chrono::steady_clock::time_point frameStart_, nextFrame_, lastFrameTime_;
    bool textInput_ = false;
    bool paused_ = false;
    engine::EventToken fullScreenHook_ = 0;
};

// Asks the player a yes-or-no question in a dialog (a runtime permission, say); false when the
// dialog cannot be shown.
bool AskYesNo(const std::string& title, const std::string& message, const std::string& yes,
              const std::string& no);

}  // namespace platform::sdl
