/*
 * Pushes synthetic SDL events into SDL's own queue and checks what the engine makes of them:
 * pausing, quitting, pointer buttons, touches, keys and the shake. The fixture opens a platform,
 * attaches an engine to it and adds a component that records pause calls. Static helpers build
 * zeroed events with just the needed fields set, Push queues them, and Frame has the platform poll
 * the queue before the engine runs one frame. Events pushed between two Frame calls therefore
 * reach the engine together, and several tests depend on that grouping.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "platform/sdl/WindowTestSupport.h"
#include "support/TempDir.h"

namespace splurge::testing {
namespace {

// Records the application's pause notifications.
class PauseRecorder final : public engine::ComponentT<PauseRecorder> {
public:
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// The player's events as SDL delivers them, through the platform into the engine.
class PlatformEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveDisplay()) GTEST_SKIP() << "no display to open a window on";
        platform = OpenPlatformOrNull();
        ASSERT_NE(platform, nullptr);
        engine::EngineConfig config;
        config.dataDir = dir.str();
        // The engine takes the window's real size, since the tests work out expected positions
        // from the platform's width and height.
        config.screenWidth = platform->width();
        config.screenHeight = platform->height();
        engine = std::make_unique<engine::Engine>(std::move(config));
        platform->Attach(*engine);
        // The scene owns the component; this plain pointer is good only as long as the engine
        // lives.
        recorder = &engine->scene().CreateGameObject("Recorder").AddComponent<PauseRecorder>();
        Frame();
        // Opening the window may queue focus events of its own, so whatever the first frame
        // recorded is dropped and each test starts from an empty list.
        recorder->calls.clear();
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when SetUp skipped or failed, so the platform can still
        // be null here.
        if (platform) platform->Detach();
    }
    // Handles the pushed events and runs a frame with them.
    void Frame() {
        platform->PollEvents();
        engine->RunFrame(1.0 / 60);
    }
    static void Push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        // SDL_PushEvent returns 0 when an event filter drops the event and a negative number on
        // error; only 1 means it was queued.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    static SDL_Event WindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, with y running down from
    // the top.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // The zeroed `which` differs from SDL_TOUCH_MOUSEID, so these events count as coming from a
    // real mouse.
    static SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // Only the keycode is filled in; the scancode stays unknown and the repeat flag zero, so each
    // event reads as a fresh press or release.
    static SDL_Event Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        return e;
    }

    testsupport::TempDir dir{"splurge-events"};
    // Members are destroyed in reverse order: the engine goes before the platform it was attached
    // to, and the temporary directory goes last.
    std::unique_ptr<platform::sdl::SdlPlatform> platform;
    std::unique_ptr<engine::Engine> engine;
    PauseRecorder* recorder = nullptr;
};

TEST_F(PlatformEventsTest, FocusLostAndRegainedPauseAndResumeOnceAndClosingQuits) {
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));  // already paused: no second notification
    Frame();
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    Frame();
    // Three window events give two calls: true for the lost focus, nothing for the minimizing,
    // false for the regained focus.
    EXPECT_EQ(recorder->calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(engine->application().quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Frame();
    EXPECT_TRUE(engine->application().quitRequested());
}

TEST_F(PlatformEventsTest, MouseButtonsArePointerButtonsAtPixelsFromTheBottomLeft) {
    SDL_Event down = MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X2, 100, 20);
    Push(down);
    Frame();
    const engine::Input& input = engine->input();
    // SDL numbers mouse buttons from 1 and puts X2 fifth, while the engine counts from 0 with the
    // left button first, so X2 arrives as 4.
    EXPECT_TRUE(input.GetMouseButtonDown(4));
    // SDL's y of 20 from the top becomes height - 20 from the bottom, 700 in a window 720 high.
    EXPECT_EQ(input.mousePosition(), (engine::Vector2{100, static_cast<float>(platform->height() - 20)}));
    SDL_Event fromTouch = down;
    fromTouch.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a touch: the touch itself counts
    fromTouch.button.button = SDL_BUTTON_LEFT;
    Push(fromTouch);
    Frame();
    EXPECT_FALSE(input.GetMouseButton(0));
}

TEST_F(PlatformEventsTest, FingersAreTouchesWithSmallStableIds) {
    Push(Finger(SDL_FINGERDOWN, 5001, 0.25f, 0.5f));
    Push(Finger(SDL_FINGERDOWN, 7002, 0.75f, 0.25f));
    Frame();
    const engine::Input& input = engine->input();
    ASSERT_EQ(input.touchCount(), 2);
    ASSERT_NE(input.FindTouch(1), nullptr);
    // The second finger has id 1. Its y of 0.25 from the top is 0.75 of the height from the
    // bottom, while x is only scaled.
    EXPECT_EQ(input.FindTouch(1)->position,
              (engine::Vector2{0.75f * static_cast<float>(platform->width()),
                               0.75f * static_cast<float>(platform->height())}));
    Push(Finger(SDL_FINGERUP, 5001, 0.25f, 0.5f));
    // The lift gets a frame of its own, so the next finger goes down only after the engine has
    // seen the first one end.
    Frame();
    Push(Finger(SDL_FINGERDOWN, 9003, 0.5f, 0.5f));
    Frame();
    ASSERT_NE(input.FindTouch(0), nullptr);  // the lifted finger's id, given to the new one
    EXPECT_EQ(input.FindTouch(0)->phase, engine::TouchPhase::Began);
    // Finger 7002 sent nothing since it went down, and another finger's lift neither renumbers it
    // nor ends its touch.
    EXPECT_EQ(input.FindTouch(1)->phase, engine::TouchPhase::Stationary);
}

TEST_F(PlatformEventsTest, TheShakeKeyShakesForOneFrameAndKeysReachTheGame) {
    Push(Key(SDL_KEYDOWN, SDLK_z));
    Frame();
    EXPECT_EQ(engine->input().acceleration(), (engine::Vector3{3, 3, 3}));
    EXPECT_TRUE(engine->input().GetKeyDown(engine::KeyCode::Z));
    Push(Key(SDL_KEYUP, SDLK_z));
    Frame();
    // At rest the acceleration is one unit straight down, not zero.
    EXPECT_EQ(engine->input().acceleration(), (engine::Vector3{0, -1, 0}));
}

TEST_F(PlatformEventsTest, TheShakeKeyPressedAgainAtOnceStillEndsAtRest) {
    Push(Key(SDL_KEYDOWN, SDLK_z));
    Frame();
    // Pressed again before the first shake's end has reached a frame.
    Push(Key(SDL_KEYUP, SDLK_z));
    Push(Key(SDL_KEYDOWN, SDLK_z));
    Frame();
    EXPECT_EQ(engine->input().acceleration(), (engine::Vector3{3, 3, 3}));
    Push(Key(SDL_KEYUP, SDLK_z));
    Frame();
    // The release may need a second frame to take effect; what counts is that the shake does not
    // stick.
    Frame();
    EXPECT_EQ(engine->input().acceleration(), (engine::Vector3{0, -1, 0})) << "the device stays shaken";
}

TEST_F(PlatformEventsTest, TheLeftButtonWhereTheInterfaceHasNothingIsTheScenesFingerZero) {
    // The scene holds only the recorder, so no control is there to take the press from the scene.
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 20));
    Frame();
    const auto& touches = engine->input().sceneTouches();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].fingerId, 0);
    EXPECT_EQ(touches[0].phase, engine::TouchPhase::Began);
    EXPECT_EQ(touches[0].position, (engine::Vector2{100, static_cast<float>(platform->height() - 20)}));
    Push(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 20));
    Frame();
    // A finished touch is still listed in the frame of its release, which is how the scene learns
    // that it ended.
    ASSERT_EQ(engine->input().sceneTouches().size(), 1u);
    EXPECT_EQ(engine->input().sceneTouches()[0].phase, engine::TouchPhase::Ended);
}

}  // namespace
}  // namespace splurge::testing
