#pragma once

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

    void OnPointerClick(const PointerEventData& e) override;
    void OnSubmit() override { Press(); }
    void OnCloned(const CloneMap& map) override;

private:
    UIEvent<> onClick_;
};

}  // namespace engine
