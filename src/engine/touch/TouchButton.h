#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Texture2D;

// The settings of a TouchButton, which copies (Instantiate) take whole.
struct TouchButtonDef {
    // A finger (or the mouse) sliding off the button lets it go; otherwise it stays held until lifted.
    bool swipeOut = false;
    // The button remembers the pointer that pressed it last (lastPointer).
    bool keepPointerData = true;
    // The target image's look while held and while not; without a pressed picture the picture stays.
    std::shared_ptr<Texture2D> normalSprite;
    std::shared_ptr<Texture2D> pressedSprite;
    Color normalColor = Color::white();
    Color pressedColor{0.7f, 0.7f, 0.7f, 1};
};

class TouchButton;

// What the application adds to every button of the kit: called on each press before and after the
// pressed look is shown, and on the release after the normal look is back.
struct TouchButtonHooks {
    std::function<void(TouchButton&)> pressing;
    std::function<void(TouchButton&)> pressed;
    std::function<void(TouchButton&)> released;
};

// An on-screen button that is held rather than clicked: it is down from a press until the pointer
// lifts (or, with swipeOut, slides off it). Any number of fingers may hold it, each its own pointer;
// every press runs the hooks and shows the pressed look, onDown runs when the first finger presses
// and onUp when the last one lets go. Switching the button off lets it go. It takes no selection.
//   auto& fire = object.AddComponent<TouchButton>();
//   fire.onDown().AddListener(gun, &Gun::StartFiring);
//   fire.onUp().AddListener(gun, &Gun::StopFiring);
class TouchButton final : public ComponentT<TouchButton, Selectable>,
                          public IPointerUpHandler,
                          public IPointerExitHandler {
public:
    TouchButton();
    TouchButton(const TouchButton& other);

    const TouchButtonDef& def() const { return def_; }
    void SetDef(TouchButtonDef def);
    bool swipeOut() const { return def_.swipeOut; }
    bool keepPointerData() const { return def_.keepPointerData; }

    // The image that shows the look: the one set, else the image on the button's object.
    Image* targetImage() const;
    void SetTargetImage(Image* image) { targetImage_ = image; }

    bool isPressed() const { return !holders_.empty(); }
    UIEvent<>& onDown() { return onDown_; }
    UIEvent<>& onUp() { return onUp_; }

    // The UI's state of the pointer that pressed the button last, while the UI still tracks it;
    // null when the button keeps no pointer data.
    PointerEventData* lastPointer() const;

    // Installs the hooks of every button (replacing the ones before).
    static void SetHooks(TouchButtonHooks hooks);

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowLook(bool pressed);
    // Lets the pointer go; the button is released when it was the last one.
    void Let(int pointerId);
    void Release();

    TouchButtonDef def_;
    Handle<Image> targetImage_;
    UIEvent<> onDown_;
    UIEvent<> onUp_;
    std::vector<int> holders_;  // pointer ids, in order of pressing
    bool hasLastPointer_ = false;
    int lastPointerId_ = 0;

public:
    using Definition = TouchButton;
    // The members that refer to other objects, which a copy points at its own (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{Member{"targetImage", &TouchButton::targetImage_},
                          Member{"onDown", &TouchButton::onDown_}, Member{"onUp", &TouchButton::onUp_}};
    }
};

}  // namespace engine
