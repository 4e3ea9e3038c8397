/*
 * Builds the frame shared by the modal panels and hands the panel its animation targets. The
 * canvas group sits on the root, so a fade covers backdrop and dialog together, while scaling
 * affects the dialog alone.
 */
#include "game/ui/panels/MenuParts.h"

#include "engine/ui/CanvasGroup.h"
#include "game/ui/panels/UiParts.h"

namespace splurge::menuparts {

using namespace uiparts;

engine::GameObject& ModalDialog(engine::GameObject& root, UIPanelBase& panel, engine::Vector2 size) {
    Stretch(root);
    Fill(root, kBackdrop, true);
    panel.canvasGroupForTween = root.AddComponent<engine::CanvasGroup>();
    engine::GameObject& dialog = Child(root, "Dialog");
    panel.contentForTween = Centered(dialog, {0, 0}, size);
    Fill(dialog, kDialog, true).SetCornerRadius(kDialogCorner);
    return dialog;
}

}  // namespace splurge::menuparts
