#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"

namespace engine {

class Scene;
class Continuations;
class Input;
class TweenManager;
class AssetLoader;
class Prefs;
class AudioSystem;
class AnimationSystem;
class PhysicsWorld;
class UISystem;
class HttpClient;
class Vibrator;
class TextureScaler;

struct EngineConfig {
    std::string dataDir;    // per-user writable directory (preferences, saves)
    std::string assetsDir;  // where "Assets/..." paths are looked up
    std::string platform = "LinuxPlayer";
    int screenWidth = 1920;
    int screenHeight = 1080;
    std::unique_ptr<Clock> clock;  // system clock when empty
    bool prefsReadOnly = false;  // the preference store is read but no file is changed (tools that only read)
};

// The running engine: owns the scene and every engine service, and runs one frame at a time.
// Exactly one Engine exists at a time; Engine::Current() reaches it.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();
    // A simulated clock that starts at `startUnixSeconds` and follows the running engine's real
    // time, so that the dates a run reads repeat with its frames.
    static std::unique_ptr<Clock> FollowingClock(double startUnixSeconds);

    // One frame: the HTTP requests it waits for (HttpClient::SetFrameWaitsForRequests), frameStarted,
    // input (and the UI's pointer handling), the vibrator's due pulses, fixed steps (FixedUpdate, then the
    // physics step with its trigger callbacks), Update, due continuations, tweens, animation and audio,
    // LateUpdate, render, OnGUI, end-of-frame destruction.
    void RunFrame(double realDelta);

    // Raised at the start of every frame, before the clocks advance: outside services hand over what
    // they have for the game up to now, so that the frame sees it.
    Event<>& frameStarted() { return frameStarted_; }

    // Called between LateUpdate and OnGUI by a platform that draws.
    void SetRenderer(std::function<void()> render) { render_ = std::move(render); }

    // Sends the pause notification (application sent to background or back) to every component;
    // a pause then saves the preferences changed since their last save.
    void NotifyApplicationPause(bool paused);
    // Raised by NotifyApplicationPause before the scene hears it (for recording a session).
    Event<bool>& applicationPauseNotified() { return applicationPauseNotified_; }
    // Sends the quit notification and saves the preferences.
    void Shutdown();

    Scene& scene() { return *scene_; }
    Time& time() { return time_; }
    Continuations& continuations() { return *continuations_; }
    Input& input() { return *input_; }
    TweenManager& tweens() { return *tweens_; }
    AssetLoader& assets() { return *assets_; }
    Prefs& prefs() { return *prefs_; }
    AudioSystem& audio() { return *audio_; }
    AnimationSystem& animation() { return *animation_; }
    PhysicsWorld& physics() { return *physics_; }
    UISystem& ui() { return *ui_; }
    HttpClient& net() { return *net_; }
    Vibrator& vibrator() { return *vibrator_; }
    TextureScaler& textureScaler() { return *textureScaler_; }
    Application& application() { return application_; }
    Screen& screen() { return screen_; }
    Clock& clock() { return *clock_; }
    void SetClock(std::unique_ptr<Clock> clock) {
        clock_ = std::move(clock);
        Clock::SetCurrent(clock_.get());
    }

private:
    // Makes this engine's services the current ones (or none).
    void InstallCurrent(bool install);

    Time time_;
    Application application_;
    Screen screen_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<AssetLoader> assets_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<UISystem> ui_;
    std::unique_ptr<HttpClient> net_;
    std::unique_ptr<Vibrator> vibrator_;
    std::unique_ptr<TextureScaler> textureScaler_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Continuations> continuations_;
    std::unique_ptr<Scene> scene_;
    std::function<void()> render_;
    Event<> frameStarted_;
    Event<bool> applicationPauseNotified_;
    bool shutDown_ = false;
};

}  // namespace engine
