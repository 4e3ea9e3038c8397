/*
 * Builds the engine's services, publishes nearly all of them as current instances, and drives them
 * through one fixed order per frame. The constructor creates the services first and installs them
 * together at the end, so none is published half-built. RunFrame then moves control from network
 * and input through the fixed steps to the updates, drawing and clean-up. Pause and quit notices
 * reach the scene before the preferences are saved, so values written by its handlers are
 * included. The destructor takes the services down with the scene first.
 */
#include "engine/runtime/Engine.h"

#include <cassert>
#include <type_traits>

#include "engine/anim/AnimationSystem.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/TextureScaler.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Continuations.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Vibrator.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineConfig config) {
    assert(!g_current && "only one Engine at a time");
    g_current = this;
    Log::SetMainThread();
    application_.SetPlatform(config.platform);
    application_.SetDataDir(config.dataDir);
    screen_.SetSize(config.screenWidth, config.screenHeight);
    clock_ = config.clock ? std::move(config.clock) : std::make_unique<SystemClock>();
    // Prefs is handed the raw clock pointer, so the clock has to be created before it.
    prefs_ = std::make_unique<Prefs>(config.dataDir, PrefsOptions{clock_.get(), config.prefsReadOnly});
    input_ = std::make_unique<Input>();
    assets_ = std::make_unique<AssetLoader>(config.assetsDir);
    audio_ = std::make_unique<AudioSystem>();
    animation_ = std::make_unique<AnimationSystem>();
    physics_ = std::make_unique<PhysicsWorld>();
    ui_ = std::make_unique<UISystem>();
    net_ = std::make_unique<HttpClient>();
    vibrator_ = std::make_unique<Vibrator>();
    textureScaler_ = std::make_unique<TextureScaler>();
    tweens_ = std::make_unique<TweenManager>();
    continuations_ = std::make_unique<Continuations>(time_);
    scene_ = std::make_unique<Scene>();
    InstallCurrent(true);
}

void Engine::InstallCurrent(bool install) {
    // T is taken from the pointer's declared element type, so a SystemClock is registered under
    // Clock. With install false the pointer is not dereferenced, which lets the destructor call
    // this after the services are gone.
    auto set = [install](auto& service) {
        using T = std::remove_reference_t<decltype(*service)>;
        T::SetCurrent(install ? &*service : nullptr);
    };
    set(clock_);
    Time::SetCurrent(install ? &time_ : nullptr);
    Application::SetCurrent(install ? &application_ : nullptr);
    Screen::SetCurrent(install ? &screen_ : nullptr);
    set(prefs_);
    set(input_);
    set(assets_);
    set(audio_);
    set(animation_);
    set(ui_);
    set(net_);
    set(vibrator_);
    set(textureScaler_);
    set(tweens_);
    set(continuations_);
    set(scene_);
}

Engine::~Engine() {
    // The scene goes first: its objects' OnDestroy hooks may still use the services. Each service
    // stops being current as it goes, so none is reached after its end.
    auto end = [](auto& service) {
        using T = std::remove_reference_t<decltype(*service)>;
        // The current pointer is cleared after the reset, so it still holds the service's address
        // while the service's destructor runs.
        service.reset();
        T::SetCurrent(nullptr);
    };
    end(scene_);
    end(ui_);
    end(net_);  // aborts the requests still running
    end(vibrator_);
    end(textureScaler_);
    // InstallCurrent does not publish the physics world, so there is no current pointer to clear
    // here.
    physics_.reset();
    end(continuations_);
    end(tweens_);
    end(animation_);
    end(audio_);
    end(assets_);
    end(input_);
    end(prefs_);
    // Clears the pointers to the members that are still alive here: clock, time, application and
    // screen.
    InstallCurrent(false);
    g_current = nullptr;
}

Engine& Engine::Current() {
    assert(g_current && "no Engine is running");
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

std::unique_ptr<Clock> Engine::FollowingClock(double startUnixSeconds) {
    // The lambda looks up g_current on every reading instead of capturing an engine, so the clock
    // can be made first and passed in through EngineConfig. Until an engine exists it reads 0
    // elapsed seconds.
    return std::make_unique<SimulatedClock>(
        startUnixSeconds, [] { return g_current ? g_current->time().realtimeSinceStartup() : 0.0; });
}

void Engine::RunFrame(double realDelta) {
    net_->BeginFrame();
    frameStarted_.Raise();
    time_.BeginFrame(realDelta);
    tweens_->BeginFrame();
    Log::DeliverPending();
    input_->Update();
    vibrator_->Update();
    assets_->Update();
    ui_->ProcessInput();

    scene_->RunStarts();
    // Runs no step or several in one frame, as time_ decides; each physics step follows the
    // FixedUpdate that may have changed its bodies.
    while (time_.NextFixedStep()) {
        scene_->RunFixedUpdate();
        physics_->Step(time_.fixedDeltaTime());
    }
    time_.EndFixedSteps();

    // Second pass, for components that were added during the fixed steps.
    scene_->RunStarts();
    scene_->RunUpdate();
    continuations_->Update();
    tweens_->Update(time_.deltaTime(), time_.unscaledDeltaTime());
    animation_->Update(time_.deltaTime(), time_.unscaledDeltaTime());
    audio_->Update(time_.unscaledDeltaTime());
    scene_->RunLateUpdate();
    // The renderer is optional; without one the frame goes straight on to the GUI pass.
    if (render_) render_();
    ui_->BeginGUIPass();
    scene_->RunGUI();
    scene_->FlushDestroyed();
}

// A paused application may be killed without another word (phones do so), so the preferences
// are saved once the scene has heard of the pause.
void Engine::NotifyApplicationPause(bool paused) {
    applicationPauseNotified_.Raise(paused);
    scene_->BroadcastApplicationPause(paused);
    if (paused && prefs_->unsaved()) prefs_->Save();
}

void Engine::Shutdown() {
    if (shutDown_) return;
    // Set before the broadcast, so a quit handler that calls Shutdown again returns at once. The
    // destructor does not call Shutdown, so the quit notice depends on the owner doing so.
    shutDown_ = true;
    scene_->BroadcastApplicationQuit();
    prefs_->Save();
}

}  // namespace engine
