#pragma once

#include "game/ui/UIPanelBase.h"

namespace splurge {

// The pause menu's panel: resume, settings, back to the mode selection, quit. Its buttons act
// through the pause menu (PauseMenu).
class PausePanel final : public engine::ComponentT<PausePanel, UIPanelBase> {
public:
    void Show(bool isFirstOpen, const std::vector<std::any>& args) override;
    void Close() override;

    void OnClickResume();
    void OnClickSettings();
    void OnClickHome();
    void OnClickQuit();
};

}  // namespace splurge
