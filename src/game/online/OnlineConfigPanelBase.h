#pragma once

#include "engine/core/Component.h"

namespace splurge::OnlineConfigMng {

class OnlineConfigManager;

// Base of the online-configuration module's panels, which the module's panel manager opens.
// Panels derive through engine::ComponentT<Panel, OnlineConfigPanelBase>.
class OnlineConfigPanelBase : public engine::Component {
public:
    // The module's root, whose panel manager opened the panel; set before Show.
    OnlineConfigManager* root = nullptr;

    // Called when the panel has been opened; nothing in the base.
    virtual void Show() {}
    // Takes this panel off the module's panel stack and destroys its object. The panel's own entry
    // goes, wherever it stands: popping the top instead would drop a panel still open above this one.
    virtual void Close();
};

}  // namespace splurge::OnlineConfigMng
