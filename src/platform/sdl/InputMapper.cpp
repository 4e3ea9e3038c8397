/*
 * Translates SDL events into queued engine input and tells the caller when an event asks for a
 * fullscreen toggle instead. Handle takes one event at a time and keeps the little state that
 * later calls need: held mouse buttons, finger ids and a running shake. AfterFrame ends that
 * shake, and ReleaseAll uses the remembered buttons and the engine's current touches to let go of
 * everything held. The constructor opens the accelerometers, and whether it found one decides if
 * the shake key works.
 */
#include "platform/sdl/InputMapper.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Mouse.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UISystem.h"
#include "platform/sdl/KeyMap.h"
#include "platform/sdl/Window.h"

namespace platform::sdl {
namespace {

// SDL counts buttons from 1 as left, middle, right, X1, X2; the engine counts left, right, middle.
int PointerButton(Uint8 sdlButton) {
    // The result indexes `buttons_`, so it must stay within 0 to 4; -1 marks a button the caller
    // has to ignore.
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return -1;
    }
}

// Null unless the selected object carries an InputField that is itself focused; being selected is
// not enough.
engine::InputField* FocusedField() {
    if (!engine::UISystem::HasCurrent()) return nullptr;
    engine::GameObject* selected = engine::UISystem::Current().currentSelectedGameObject();
    auto* field = selected ? selected->GetComponent<engine::InputField>() : nullptr;
    return field && field->isFocused() ? field : nullptr;
}

}  // namespace

InputMapper::InputMapper() {
    // On failure the sensor list stays empty, which hasAccelerometer reports as no device, so the
    // shake key remains available.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
            if (SDL_Sensor* s = SDL_SensorOpen(i)) sensors_.push_back(s);
}

InputMapper::~InputMapper() {
    for (SDL_Sensor* s : sensors_) SDL_SensorClose(s);
}

// Scales each axis by its own density: at 2 pixels per point, x = 100 becomes 200.
engine::Vector2 InputMapper::MousePixels(int x, int y, const Window& window) const {
    return {static_cast<float>(x) * window.pixelsPerPointX(),
            static_cast<float>(y) * window.pixelsPerPointY()};
}

InputMapper::Action InputMapper::Handle(const SDL_Event& e, engine::Input& input, const Window& window,
                                        bool typing) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // SDL can also report fingers as mouse events. Those are dropped here and below, since
            // the finger events already arrive as touches and would count twice.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                engine::QueueMouseMove(input, MousePixels(e.motion.x, e.motion.y, window), window.height());
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const int b = PointerButton(e.button.button);
            if (b < 0) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Remembered so that ReleaseAll can lift the button if its release never arrives.
            buttons_[b] = down;
            engine::QueueMouseButton(input, b, down, MousePixels(e.button.x, e.button.y, window),
                                     window.height());
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window from the top left. The y axis
            // is flipped: in a frame 800 pixels high, 0.25 becomes 600 from the bottom.
            const engine::Vector2 p{e.tfinger.x * static_cast<float>(window.width()),
                                    (1 - e.tfinger.y) * static_cast<float>(window.height())};
            if (e.type == SDL_FINGERDOWN) {
                input.QueueTouch(fingers_.Acquire(e.tfinger.fingerId), engine::TouchPhase::Began, p);
            } else if (e.type == SDL_FINGERMOTION) {
                // A move or lift of a finger that has no id is dropped instead of starting a touch
                // midway.
                if (auto id = fingers_.Find(e.tfinger.fingerId))
                    input.QueueTouch(*id, engine::TouchPhase::Moved, p);
            } else if (auto id = fingers_.Release(e.tfinger.fingerId)) {
                input.QueueTouch(*id, engine::TouchPhase::Ended, p);
            }
            break;
        }
        case SDL_KEYDOWN: {
            const SDL_Keycode sym = e.key.keysym.sym;
            const Uint16 mod = e.key.keysym.mod;
            // Checked before the key is mapped, so the press never reaches the game. Repeats are
            // swallowed too, or holding the keys would keep switching the mode.
            if (sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (mod & KMOD_ALT))) {
                if (!e.key.repeat) return Action::ToggleFullscreen;
                break;
            }
            const engine::KeyCode key = KeyFromSdl(sym);
            // Repeats leave before the clipboard and shake handling, so holding Ctrl+V pastes
            // once.
            if (e.key.repeat) {
                input.QueueKeyRepeat(key);
                break;
            }
            if ((mod & KMOD_CTRL) && typing) {
                engine::InputField* field = FocusedField();
                if (sym == SDLK_v && SDL_HasClipboardText()) {
                    char* text = SDL_GetClipboardText();
                    // Pasted text takes the same queue as typed text.
                    input.QueueText(text ? text : "");
                    SDL_free(text);
                } else if ((sym == SDLK_c || sym == SDLK_x) && field && field->hasSelection()) {
                    SDL_SetClipboardText(field->selectedText().c_str());
                    // A cut removes the selection through a Delete queued as a repeat, as no
                    // key-up for Delete will follow.
                    if (sym == SDLK_x) input.QueueKeyRepeat(engine::KeyCode::Delete);
                }
            }
            if (sym == kShakeKey && !typing && !hasAccelerometer() && !shaking_) {
                shaking_ = true;
                // What the device reads at rest: the last shake's end may still wait for a frame.
                beforeShake_ = input.queuedAcceleration();
                input.QueueAcceleration({3, 3, 3});
            }
            input.QueueKey(key, true);
            break;
        }
        case SDL_KEYUP:
            input.QueueKey(KeyFromSdl(e.key.keysym.sym), false);
            break;
        case SDL_TEXTINPUT:
            input.QueueText(e.text.text);
            break;
        case SDL_TEXTEDITING:
            input.QueueComposition(e.edit.text, e.edit.start);
            break;
        case SDL_TEXTEDITING_EXT:
            input.QueueComposition(e.editExt.text ? e.editExt.text : "", e.editExt.start);
            // SDL hands over ownership of this buffer, so it is freed here; the event must not be
            // handled a second time.
            SDL_free(e.editExt.text);
            break;
        case SDL_SENSORUPDATE: {
            // SDL reports metres per second squared and the engine gets multiples of g, so a
            // reading of 9.80665 becomes 1.
            const float* d = e.sensor.data;
            input.QueueAcceleration(
                {d[0] / SDL_STANDARD_GRAVITY, d[1] / SDL_STANDARD_GRAVITY, d[2] / SDL_STANDARD_GRAVITY});
            break;
        }
        default:
            break;
    }
    return Action::None;
}

// Puts back the acceleration recorded when the shake began, so the shaken value lasts for one
// frame.
void InputMapper::AfterFrame(engine::Input& input) {
    if (!shaking_) return;
    shaking_ = false;
    input.QueueAcceleration(beforeShake_);
}

void InputMapper::ReleaseAll(engine::Input& input) {
    for (int b = 0; b < 5; ++b)
        if (buttons_[b]) {
            input.QueuePointerButton(b, false);
            buttons_[b] = false;
        }
    // Touches end as Canceled at their last position, not as Ended, so they can be told from real
    // lifts. The id table is emptied afterwards.
    for (const auto& touch : input.touches())
        input.QueueTouch(touch.fingerId, engine::TouchPhase::Canceled, touch.position);
    fingers_.Clear();
}

}  // namespace platform::sdl
