#pragma once

#include <functional>

#include "game/ui/UIPanelBase.h"

namespace splurge {

// The pause menu's panel: resume, settings, back to the mode selection, quit. What its buttons do
// is given by whoever shows it (the pause menu).
class PausePanel final : public engine::ComponentT<PausePanel, UIPanelBase> {
public:
    using ComponentT::ComponentT;

    struct Actions {
        std::function<void()> resume, settings, home, quit;
    };
    Actions actions;

    void Show(bool isFirstOpen, const std::vector<std::any>& args) override;
    void Close() override;

    void OnClickResume() { Run(actions.resume); }
    void OnClickSettings() { Run(actions.settings); }
    void OnClickHome() { Run(actions.home); }
    void OnClickQuit() { Run(actions.quit); }

private:
    static void Run(const std::function<void()>& action) {
        if (action) action();
    }
};

}  // namespace splurge
