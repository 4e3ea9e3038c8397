/*
 * Builds the window, renderers, sound and vibrator in Open, then serves one attached engine until
 * Detach. Attach leaves callbacks and device pointers in the engine that lead back here, so they
 * must be taken out before this object goes. The engine's render step runs Render, which draws,
 * presents, feeds sound and sleeps until the next deadline. PollEvents carries window and input
 * events the other way, into the engine. The size in pixels comes from the window and is copied to
 * the engine's screen on attaching and on resizing.
 */
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <thread>

#include "engine/assets/TextureScaler.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Vibrator.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UISystem.h"
#include "platform/sdl/AudioOut.h"
#include "platform/sdl/Gl.h"
#include "platform/sdl/GpuCache.h"
#include "platform/sdl/GpuTextureScaler.h"
#include "platform/sdl/InputMapper.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlVibrator.h"
#include "platform/sdl/UIRenderer.h"

namespace platform::sdl {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    // The double representation keeps fractions: 16.6 ms stays 16.6 instead of being cut to 16.
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

SdlPlatform::SdlPlatform(const PlatformOptions& options) : options_(options) {}

// Once the object exists, a failing step just returns: the destructor takes down whatever was
// built so far, and the parts still null are skipped.
engine::Result<std::unique_ptr<SdlPlatform>> SdlPlatform::Open(const PlatformOptions& options) {
    using R = engine::Result<std::unique_ptr<SdlPlatform>>;
    // Touches are the game's own input; SDL should not turn them into mouse clicks or back.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Long compositions arrive whole, as extended editing events, and the system shows its own
    // candidate list.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_Init(SDL_INIT_EVENTS) != 0) return R::Failure(SDL_GetError());
    std::unique_ptr<SdlPlatform> p(new SdlPlatform(options));
    WindowOptions w = options.window;
    // A script's screen has the size it asked for, in pixels.
    if (options.scripted) w.resizable = w.highDpi = false;
    auto window = Window::Open(w);
    if (!window) return R::Failure(window.error());
    // The window comes before the cache and the renderers, whose shaders need an OpenGL context to
    // compile in.
    p->window_ = std::move(*window);
    p->cache_ = std::make_unique<GpuCache>();
    p->scene_ = std::make_unique<SceneRenderer>();
    if (auto s = p->scene_->Init(*p->cache_); !s) return R::Failure("the scene's shaders: " + s.error());
    p->ui_ = std::make_unique<UIRenderer>();
    if (auto s = p->ui_->Init(*p->cache_); !s) return R::Failure("the interface's shaders: " + s.error());
    p->scaler_ = std::make_unique<GpuTextureScaler>();
    if (auto s = p->scaler_->Init(); !s) return R::Failure("the rescaling shaders: " + s.error());
    p->input_ = std::make_unique<InputMapper>();
    SDL_StopTextInput();  // on only while an input field is being edited
    // Missing sound is no failure: audio_ stays null, which later uses check for, and the reason
    // is kept for description().
    if (auto audio = AudioOut::Open()) {
        p->audio_ = std::move(*audio);
        p->audioStatus_ = std::string("sound ") + SDL_GetCurrentAudioDriver();
    } else {
        p->audioStatus_ = "no sound (" + audio.error() + ")";
    }
    // May stay null when no device can rumble; motor() then returns null as well.
    if (!options.vibrator) p->vibrator_ = SdlVibrator::Open();
    return R(std::move(p));
}

// Parts go explicitly because members would otherwise be destroyed after this body, when SDL has
// already quit. Detaching first stops the engine from calling into parts being torn down; the
// renderers go before the cache they use, and the window goes last.
SdlPlatform::~SdlPlatform() {
    Detach();
    vibrator_.reset();
    audio_.reset();
    scaler_.reset();
    input_.reset();
    ui_.reset();
    scene_.reset();
    cache_.reset();
    window_.reset();
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
}

int SdlPlatform::width() const {
    return window_->width();
}

int SdlPlatform::height() const {
    return window_->height();
}

engine::VibratorDevice* SdlPlatform::motor() const {
    return options_.vibrator ? options_.vibrator : vibrator_.get();
}

std::size_t SdlPlatform::sceneDrawCalls() const {
    return scene_->drawCalls();
}

std::size_t SdlPlatform::sceneInstances() const {
    return scene_->instances();
}

std::string SdlPlatform::description() const {
    std::string d = window_->renderer() + ", " + std::to_string(window_->width()) + "x" +
                    std::to_string(window_->height()) + ", " +
                    (window_->samples() > 1 ? std::to_string(window_->samples()) + "x multisampling"
                                            : std::string("no multisampling")) +
                    ", " + audioStatus_ + ", " +
                    (motor() ? "vibration by " + motor()->name() : "no vibrator");
    if (!ui_->fontStatus()) d += ", no text: " + ui_->fontStatus().error();
    return d;
}

void SdlPlatform::Attach(engine::Engine& engine) {
    engine_ = &engine;
    engine.screen().SetSize(window_->width(), window_->height());
    engine.SetRenderer([this] { Render(); });
    // The game's fullscreen setting; a script's window keeps its size, so that it runs as headless.
    fullScreenHook_ = engine.screen().onFullScreenChanged.Add([this] {
        // Acting only on a difference keeps a change that began at the window from being toggled
        // straight back.
        if (!options_.scripted && engine_ && window_->fullscreen() != engine_->screen().fullScreen())
            window_->ToggleFullscreen();
    });
    if (!ui_->fontStatus()) engine::Log::Error("texts cannot be drawn: " + ui_->fontStatus().error());
    if (audio_) audio_->Start();
    engine.vibrator().SetDevice(motor());
    engine.textureScaler().SetDrawer(scaler_.get());
    // Restarting the clocks here keeps the time spent loading out of the first frame.
    StartFrames();
}

void SdlPlatform::Detach() {
    // Makes a second call harmless, such as the destructor's after an explicit Detach.
    if (!engine_) return;
    engine_->screen().onFullScreenChanged.Remove(fullScreenHook_);
    engine_->SetRenderer({});
    engine_->vibrator().SetDevice(nullptr);
    engine_->textureScaler().SetDrawer(nullptr);
    engine_ = nullptr;
}

void SdlPlatform::StartFrames() {
    // One instant for three uses: the start for the statistics, the deadline for Pace and the
    // reference for NextFrameTime.
    frameStart_ = nextFrame_ = lastFrameTime_ = Clock::now();
}

double SdlPlatform::NextFrameTime() {
    const auto now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - lastFrameTime_).count();
    lastFrameTime_ = now;
    return seconds;
}

void SdlPlatform::PollEvents() {
    if (!engine_) return;
    engine::Input& input = engine_->input();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            engine_->application().Quit();
            continue;
        }
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (window_->RefreshSize())
                        engine_->screen().SetSize(window_->width(), window_->height());
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    // Losing focus and minimising can both be reported for one action; SetPaused
                    // drops the repeat.
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    SetPaused(false);
                    break;
                default:
                    break;
            }
            continue;
        }
        // Placed after the cases above, so a script's run still reacts to closing and resizing.
        if (options_.scripted) continue;
        if (input_->Handle(e, input, *window_, textInput_) == InputMapper::Action::ToggleFullscreen) {
            // The window changes first, so the hook from Attach finds both states equal when the
            // setting follows.
            window_->ToggleFullscreen();
            engine_->screen().SetFullScreen(window_->fullscreen());
        }
    }
}

void SdlPlatform::SetPaused(bool paused) {
    if (!engine_ || options_.scripted || paused == paused_) return;
    paused_ = paused;
    // Keys released while the window is out of focus may never be reported, so they are let go
    // before the engine hears of the pause.
    if (paused) input_->ReleaseAll(engine_->input());
    engine_->NotifyApplicationPause(paused);
}

void SdlPlatform::FollowTextInput() {
    engine::Rect field;
    const bool typing = !options_.scripted && ui_->focusedFieldRect(field);
    if (typing) {
        // The input method's candidates appear under the field (SDL counts points from the top).
        const float px = window_->pixelsPerPointX(), py = window_->pixelsPerPointY();
        // The field is measured in pixels from the bottom. With a height of 1000, a yMax of 300
        // and 2 pixels per point, its top lies at (1000 - 300) / 2 = 350 points.
        SDL_Rect r{static_cast<int>(field.x / px), static_cast<int>((window_->height() - field.yMax()) / py),
                   static_cast<int>(field.width / px), static_cast<int>(field.height / py)};
        SDL_SetTextInputRect(&r);
    }
    // The rectangle follows the field on each call, but SDL is told to start or stop only on a
    // change.
    if (typing == textInput_) return;
    textInput_ = typing;
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlPlatform::Pace() {
    if (!options_.pace) return;
    const int fps = options_.scripted ? options_.scriptedFps : engine_->application().targetFrameRate();
    // A rate of zero or less means no cap.
    if (fps <= 0) return;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    // Stepping from the last deadline, not from now, keeps small oversleeps from adding up. At 50
    // fps a frame is 20 ms: with the deadline at 100 and the time at 115, the sleep returns at
    // once and the next deadline is 120; at 125 the deadline restarts from 125.
    nextFrame_ += frame;
    const auto now = Clock::now();
    // After a stall, start counting again rather than rushing to catch up.
    if (nextFrame_ < now - frame) nextFrame_ = now;
    std::this_thread::sleep_until(nextFrame_);
}

void SdlPlatform::Render() {
    engine::Engine& engine = *engine_;
    const int w = window_->width(), h = window_->height();
    // Two passes at most: if the text is stale again after the second, the frame is shown as it
    // is.
    for (int pass = 0; pass < 2; ++pass) {
        window_->BeginFrame();
        scene_->Render(engine.scene(), w, h);
        ui_->Render(engine.ui(), w, h, engine.time().realtimeSinceStartup());
        if (!ui_->textStale()) break;  // the glyph atlas was refilled: draw once more
    }
    window_->Present();
    if (options_.frameStats) {
        // Waits for the GPU to finish, so that its work counts in the measured time.
        glFinish();
        stats_.Add(Milliseconds(Clock::now() - frameStart_));
    }
    if (audio_) audio_->Feed(engine.audio());
    input_->AfterFrame(engine.input());
    FollowTextInput();
    Pace();
    // Lets a script's run notice closing and resizing within the frame itself.
    if (options_.scripted) PollEvents();
    // Taken after Pace, so its sleep is not counted in the next frame's statistics.
    frameStart_ = Clock::now();
}

engine::Status SdlPlatform::SaveScreenshot(const std::string& path) const {
    return window_->SaveScreenshot(path);
}

}  // namespace platform::sdl
