#pragma once

#include "engine/core/Members.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A control that runs its click actions, in the order added, when it is clicked (press and release
// over it) or submitted while selected, if it can be used at that moment.
//   button.onClick().RemoveAllListeners();
//   button.onClick().AddListener(panel, &ConfirmPanel::Close);
class Button final : public ComponentT<Button, Selectable>, public IPointerClickHandler {
public:
    UIEvent<>& onClick() { return onClick_; }

    // A click as the pointer would make it: runs the actions when the button can be used.
    void Press();

    // A cancel button closes what it is on (a dialog's cross, a panel's close): the back key
    // presses the topmost one a pointer can reach (UISystem::TopmostCancelButton).
    bool isCancel() const { return cancel_; }
    void SetCancel(bool on) { cancel_ = on; }

    void OnPointerClick(const PointerEventData& e) override;
    void OnSubmit() override { Press(); }

private:
    UIEvent<> onClick_;
    bool cancel_ = false;

public:
    using Definition = Button;
    // The members that refer to other objects, which a copy points at its own (engine/core/Members.h).
    static constexpr auto Members() { return std::tuple{Member{"onClick", &Button::onClick_}}; }
};

}  // namespace engine
