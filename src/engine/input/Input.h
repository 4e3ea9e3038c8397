#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// One raw event as a platform queued it, for recording a session's input.
struct InputEvent {
    enum class Kind {
        Touch,
        PointerButton,
        PointerPosition,
        Key,
        KeyRepeat,
        Text,
        Composition,
        Acceleration
    };
    Kind kind = Kind::Touch;
    int id = 0;  // finger id, pointer button, or the composition's cursor
    TouchPhase phase = TouchPhase::Began;
    bool down = false;
    Vector2 position;
    KeyCode key = KeyCode::None;
    std::string text;
    Vector3 acceleration;
};

// Input state of the current frame. Platforms queue raw events at any time between frames; the
// engine applies them at the start of each frame (Update), so game code sees one consistent state
// per frame: touches with phases, pointer buttons with went-down/went-up flags, keys, acceleration.
class Input : public CurrentInstance<Input> {
public:
    static constexpr int kPointerButtons = 8;

    // Raw events from the platform.
    void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
    void QueuePointerButton(int button, bool down);
    void QueuePointerPosition(Vector2 position);
    void QueueKey(KeyCode key, bool down);
    // A key held long enough to repeat: one more press for text editing, no change of state.
    void QueueKeyRepeat(KeyCode key);
    // Text the player typed (UTF-8, after the keyboard layout and any input method).
    void QueueText(const std::string& utf8);
    // The input method's text being composed, not yet typed; empty when it ends. `cursor` is in
    // characters from its start.
    void QueueComposition(std::string utf8, int cursor);
    void QueueAcceleration(Vector3 accelerationInG);

    // Applies queued events; called by the engine at the start of a frame.
    void Update();

    // Sees every event as it is queued (before it applies); none to stop.
    void SetObserver(std::function<void(const InputEvent&)> observer) { observer_ = std::move(observer); }

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* FindTouch(int fingerId) const;

    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return pointerPosition_; }

    bool GetKey(KeyCode key) const { return keys_[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return keysDown_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return keysUp_[Index(key)]; }
    // Every press of this frame in order, repeats included: what text editing follows.
    const std::vector<KeyCode>& keyPresses() const { return keyPresses_; }
    bool shiftHeld() const { return GetKey(KeyCode::LeftShift) || GetKey(KeyCode::RightShift); }
    bool controlHeld() const { return GetKey(KeyCode::LeftControl) || GetKey(KeyCode::RightControl); }

    // Text typed since the previous frame, and the composition in progress.
    const std::string& inputString() const { return inputString_; }
    const std::string& compositionString() const { return composition_; }
    int compositionCursor() const { return compositionCursor_; }

    // Device acceleration in units of g, gravity included; (0, -1, 0) for a device lying still.
    Vector3 acceleration() const { return acceleration_; }
    // What acceleration() will be in the next frame: the last one queued, else the current one.
    Vector3 queuedAcceleration() const {
        return pendingAcceleration_ ? pendingAccelerationValue_ : acceleration_;
    }

    // When on, the first touch also drives the pointer (button 0 and position).
    bool simulateMouseWithTouches() const { return simulateMouseWithTouches_; }
    void SetSimulateMouseWithTouches(bool on) { simulateMouseWithTouches_ = on; }

    // The finger the mouse is for what lies under the interface (the 3D scene).
    static constexpr int kMouseFinger = 0;
    // The touches that reach the scene: every touch, and the mouse as finger kMouseFinger while no
    // touch is down, from a press of the primary button that the interface passed on
    // (PassMousePressToScene) until the button goes up; a finger coming down cancels it.
    const std::vector<Touch>& sceneTouches() const { return sceneTouches_; }
    // The interface hit nothing under this frame's press of the primary button: the mouse begins to
    // drive the scene's finger. Nothing while a touch is down or without a press in this frame.
    void PassMousePressToScene();

private:
    struct TouchEvent {
        int fingerId;
        TouchPhase phase;
        Vector2 position;
    };
    // A move of the pointer (button -1) or a button going down or up, in the order queued.
    struct PointerEvent {
        int button;
        bool down;
        Vector2 position;
    };
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    static std::size_t Index(KeyCode k) { return static_cast<std::size_t>(k); }
    void ApplyTouch(const TouchEvent& e);
    void ApplyButton(int button, bool down);

    std::vector<TouchEvent> touchEvents_, deferredTouches_;
    std::vector<PointerEvent> pointerEvents_, deferredPointer_;
    std::vector<KeyEvent> keyEvents_, deferredKeys_;
    std::vector<KeyCode> pendingPresses_, keyPresses_;
    std::string pendingText_, inputString_;
    bool pendingComposition_ = false;
    std::string pendingCompositionText_, composition_;
    int pendingCompositionCursor_ = 0, compositionCursor_ = 0;
    bool pendingAcceleration_ = false;
    Vector3 pendingAccelerationValue_;

    std::vector<Touch> touches_;
    std::array<bool, kPointerButtons> buttons_{}, buttonsDown_{}, buttonsUp_{};
    Vector2 pointerPosition_;
    std::array<bool, static_cast<std::size_t>(KeyCode::Count)> keys_{}, keysDown_{}, keysUp_{};
    Vector3 acceleration_{0, -1, 0};
    bool simulateMouseWithTouches_ = false;
    std::function<void(const InputEvent&)> observer_;
    void Observe(const InputEvent& e) {
        if (observer_) observer_(e);
    }
    int pointerFinger_ = -1;  // the finger that drives the pointer while touches simulate it
    void AgeMouseTouch();
    bool mouseTouchDown_ = false;  // the scene's finger driven by the mouse, in mouseTouch_
    Touch mouseTouch_;
    std::vector<Touch> sceneTouches_;
};

}  // namespace engine
