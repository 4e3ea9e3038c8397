/*
 * Turns raw platform events into one steady state per frame. The Queue methods show each event to
 * the observer and buffer it; Update first ages the last frame's state, then applies touches,
 * pointer events and keys in that order, and builds the scene's touches from the result. An event
 * that would hide an earlier change within the frame goes to a second buffer, which is swapped in
 * as the next frame's queue. PassMousePressToScene belongs between two Updates, as it reads the
 * press flags of the current frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::QueueTouch(int fingerId, TouchPhase phase, Vector2 position) {
    InputEvent e;
    e.kind = InputEvent::Kind::Touch;
    e.id = fingerId;
    e.phase = phase;
    e.position = position;
    Observe(e);
    touchEvents_.push_back({fingerId, phase, position});
}
void Input::QueuePointerButton(int button, bool down) {
    InputEvent e;
    e.kind = InputEvent::Kind::PointerButton;
    e.id = button;
    e.down = down;
    Observe(e);
    // Out-of-range buttons are observed but not queued: Update indexes the button arrays with this
    // number and takes a negative one for a move.
    if (button >= 0 && button < kPointerButtons) pointerEvents_.push_back({button, down, {}});
}
void Input::QueuePointerPosition(Vector2 position) {
    InputEvent e;
    e.kind = InputEvent::Kind::PointerPosition;
    e.position = position;
    Observe(e);
    pointerEvents_.push_back({-1, false, position});
}
void Input::QueueKey(KeyCode key, bool down) {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.down = down;
    e.key = key;
    Observe(e);
    // None is no key, and Count would index past the end of the key arrays.
    if (key == KeyCode::None || key == KeyCode::Count) return;
    keyEvents_.push_back({key, down});
    // Recorded apart from the key's state, so a press while the key is already down, or one whose
    // state change has to wait, still counts for text editing in the next frame.
    if (down) pendingPresses_.push_back(key);
}
void Input::QueueKeyRepeat(KeyCode key) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyRepeat;
    e.key = key;
    Observe(e);
    if (key != KeyCode::None && key != KeyCode::Count) pendingPresses_.push_back(key);
}
void Input::QueueText(const std::string& utf8) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = utf8;
    Observe(e);
    pendingText_ += utf8;
}
void Input::QueueComposition(std::string utf8, int cursor) {
    InputEvent e;
    e.kind = InputEvent::Kind::Composition;
    e.id = cursor;
    e.text = utf8;
    Observe(e);
    // The flag is needed because an empty text is a real event, the end of a composition. Of
    // several queued between frames, only the last is kept.
    pendingComposition_ = true;
    pendingCompositionText_ = std::move(utf8);
    pendingCompositionCursor_ = cursor;
}
void Input::QueueAcceleration(Vector3 accelerationInG) {
    InputEvent e;
    e.kind = InputEvent::Kind::Acceleration;
    e.acceleration = accelerationInG;
    Observe(e);
    pendingAcceleration_ = true;
    pendingAccelerationValue_ = accelerationInG;
}

// Moves the mouse-driven scene touch on by one frame. Update calls it after touches, buttons and
// pointer position are settled, since all three decide the phase. A press passed on in frame 1 and
// released in frame 3 without moving gives Began, Stationary, Ended, and is gone in frame 4.
void Input::AgeMouseTouch() {
    if (!mouseTouchDown_) return;
    // The final phase has been visible for a whole frame, so the touch can go now.
    if (mouseTouch_.phase == TouchPhase::Ended || mouseTouch_.phase == TouchPhase::Canceled) {
        mouseTouchDown_ = false;
        return;
    }
    mouseTouch_.deltaPosition = pointerPosition_ - mouseTouch_.position;
    mouseTouch_.position = pointerPosition_;
    const bool moved = mouseTouch_.deltaPosition.x != 0 || mouseTouch_.deltaPosition.y != 0;
    // Fingers are tested first: when one comes down in the frame the button goes up, the touch is
    // canceled and not ended.
    if (!touches_.empty())
        mouseTouch_.phase = TouchPhase::Canceled;
    else if (!buttons_[0])
        mouseTouch_.phase = TouchPhase::Ended;
    else
        mouseTouch_.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
}

void Input::PassMousePressToScene() {
    // When touches simulate the mouse, a finger presses button 0 too; the test of touches_ keeps
    // it from reaching the scene a second time as the mouse.
    if (mouseTouchDown_ || !touches_.empty() || !buttonsDown_[0]) return;
    mouseTouchDown_ = true;
    mouseTouch_ = {kMouseFinger, pointerPosition_, {}, TouchPhase::Began};
    // Update has already built this frame's list, so the new touch is put in here, at the front,
    // where Update places it in later frames.
    sceneTouches_.insert(sceneTouches_.begin(), mouseTouch_);
}

// The pointer leads into touches_ and holds only until the next Update, which may erase or add
// elements.
const Touch* Input::FindTouch(int fingerId) const {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool Input::GetMouseButton(int button) const {
    return button >= 0 && button < kPointerButtons && buttons_[button];
}
bool Input::GetMouseButtonDown(int button) const {
    return button >= 0 && button < kPointerButtons && buttonsDown_[button];
}
bool Input::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kPointerButtons && buttonsUp_[button];
}

void Input::ApplyButton(int button, bool down) {
    // Only a real change raises a flag, so a repeated press or release leaves no trace.
    if (buttons_[button] == down) return;
    buttons_[button] = down;
    (down ? buttonsDown_ : buttonsUp_)[button] = true;
}

void Input::ApplyTouch(const TouchEvent& e) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == e.fingerId; });
    if (e.phase == TouchPhase::Began) {
        if (it != touches_.end()) return;  // a finger cannot begin twice
        touches_.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
    } else {
        if (it == touches_.end()) return;  // moved or ended without having begun
        // Several moves in one frame add up: from x 10 to 13 and then 18 gives 3 + 5 = 8. A touch
        // that began in this frame keeps the phase Began even if it has moved since.
        it->deltaPosition += e.position - it->position;
        it->position = e.position;
        if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled)
            it->phase = e.phase;
        else if (it->phase != TouchPhase::Began)
            it->phase = TouchPhase::Moved;
    }
    if (!simulateMouseWithTouches_) return;
    // Only a finger that begins while none drives the pointer takes it over. A second finger
    // already down does not inherit it when the first lifts.
    if (e.phase == TouchPhase::Began && pointerFinger_ < 0) {
        pointerFinger_ = e.fingerId;
        pointerPosition_ = e.position;
        ApplyButton(0, true);
    } else if (e.fingerId == pointerFinger_) {
        // Set before the release below, so that the button goes up where the finger left the
        // screen.
        pointerPosition_ = e.position;
        if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
            ApplyButton(0, false);
            pointerFinger_ = -1;
        }
    }
}

void Input::Update() {
    // Age the previous frame: finished touches go, the rest stand still until they move again.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    buttonsDown_.fill(false);
    buttonsUp_.fill(false);
    keysDown_.fill(false);
    keysUp_.fill(false);

    // A touch that begins and ends between two frames is seen for one frame as began; its end is
    // applied in the next frame so that game code never misses the touch.
    std::vector<TouchEvent>& deferred = deferredTouches_;
    deferred.clear();
    for (auto& e : touchEvents_) {
        // Looked up afresh for each event, because ApplyTouch may change the phase or grow the
        // vector.
        const Touch* t = FindTouch(e.fingerId);
        const bool begunThisFrame = t && t->phase == TouchPhase::Began;
        const bool endedThisFrame = t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
        const bool ends = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
        // Nor does a finger that lifts and comes down again between two frames lose its second touch.
        if ((begunThisFrame && ends) || (endedThisFrame && e.phase == TouchPhase::Began)) {
            deferred.push_back(e);
            continue;
        }
        // Once one event of a finger waits, its later ones wait too, or they would overtake it.
        // Began, Ended, Began queued together therefore take three frames; other fingers are not
        // held up.
        if (!deferred.empty() && std::any_of(deferred.begin(), deferred.end(),
                                             [&](const TouchEvent& d) { return d.fingerId == e.fingerId; })) {
            deferred.push_back(e);
            continue;
        }
        ApplyTouch(e);
    }
    touchEvents_.swap(deferred);  // the two buffers keep their room from frame to frame

    // Likewise a button changes at most once a frame, where the pointer was when it changed: a press
    // and release within one frame shows as down now and up next frame, quick clicks are one press
    // each, and a move after a press waits for the next frame, so that the press lands where it
    // was made. What waits keeps its order.
    std::vector<PointerEvent>& deferredPointer = deferredPointer_;
    deferredPointer.clear();
    bool changed = false;
    for (auto& e : pointerEvents_) {
        const bool move = e.button < 0;
        // Unlike touches and keys, one waiting event holds back all that follow, whatever the
        // button. Press, release and a move to Q queued together give the press in frame 1, the
        // release in frame 2 and Q in frame 3. A press simulated by a touch sets the same flags,
        // so it delays a real event of button 0 as well.
        if (!deferredPointer.empty() || (move && changed) ||
            (!move && (buttonsDown_[e.button] || buttonsUp_[e.button]))) {
            deferredPointer.push_back(e);
            continue;
        }
        if (move) {
            pointerPosition_ = e.position;
        } else if (buttons_[e.button] != e.down) {
            ApplyButton(e.button, e.down);
            changed = true;
        }
    }
    pointerEvents_.swap(deferredPointer);

    std::vector<KeyEvent>& deferredKeys = deferredKeys_;
    deferredKeys.clear();
    for (auto& e : keyEvents_) {
        std::size_t k = Index(e.key);
        bool blocked = std::any_of(deferredKeys.begin(), deferredKeys.end(),
                                   [&](const KeyEvent& d) { return d.key == e.key; });
        // Only a release after a press in the same frame waits. A held key that is released and
        // pressed again between frames shows both flags at once and stays down.
        if (blocked || (!e.down && keysDown_[k])) {
            deferredKeys.push_back(e);
            continue;
        }
        if (keys_[k] == e.down) continue;
        keys_[k] = e.down;
        (e.down ? keysDown_ : keysUp_)[k] = true;
    }
    keyEvents_.swap(deferredKeys);

    AgeMouseTouch();
    sceneTouches_.clear();
    if (mouseTouchDown_) sceneTouches_.push_back(mouseTouch_);
    sceneTouches_.insert(sceneTouches_.end(), touches_.begin(), touches_.end());
    if (pendingAcceleration_) {
        acceleration_ = pendingAccelerationValue_;
        pendingAcceleration_ = false;
    }
    // The swap hands over the new presses and takes back last frame's list, which must be cleared
    // or it would come up again. The typed text below works the same way.
    keyPresses_.swap(pendingPresses_);
    pendingPresses_.clear();
    inputString_.swap(pendingText_);
    pendingText_.clear();
    if (pendingComposition_) {
        // Without a new event the composition stands from frame to frame, unlike inputString_. The
        // old text left in the pending string is overwritten by the next QueueComposition.
        composition_.swap(pendingCompositionText_);
        compositionCursor_ = pendingCompositionCursor_;
        pendingComposition_ = false;
    }
}

}  // namespace engine
