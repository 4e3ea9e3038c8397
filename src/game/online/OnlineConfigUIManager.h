#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Handle.h"
#include "game/online/OnlineConfigPanelBase.h"

namespace splurge::OnlineConfigMng {

class OnlineConfigManager;

// Receives a panel that has just been opened.
using VoidPanelBaseFunc = std::function<void(OnlineConfigPanelBase&)>;

// The module's own panel manager: every request makes a new panel from the template at
// "Prefab/Panel/<name>", placed under the module's canvas.
class OnlineConfigUIManager {
public:
    explicit OnlineConfigUIManager(OnlineConfigManager& root) : root_(root) {}

    // Panels in the order they were opened, the last on top; a destroyed panel reads as empty.
    std::vector<engine::Handle<OnlineConfigPanelBase>> panelStack;

    // Opens a new panel `panelName`, pushes it, calls its Show and then `OnPanelLoaded` with it.
    // A name without a template logs an error and opens nothing; the callback is not called.
    void ShowUIPanel(const std::string& panelName, VoidPanelBaseFunc OnPanelLoaded = nullptr);
    // Takes `panel`'s entry off the stack (the topmost one, should it stand there twice).
    void Remove(const OnlineConfigPanelBase& panel);

private:
    OnlineConfigManager& root_;
    std::string panelPath = "Prefab/Panel/{0}";
    std::map<std::string, std::shared_ptr<engine::Prefab>> panelDict;  // templates loaded so far
};

}  // namespace splurge::OnlineConfigMng
