#pragma once

#include "engine/assets/AssetLoader.h"
#include "engine/core/GameObject.h"

namespace splurge {

class InterfaceToOnlineConfigMng;

namespace OnlineConfigMng {

// Registers the module's canvas ("Prefab/Panel/OnlineConfigCanvas") and panel templates
// ("Prefab/Panel/<panel name>"), built by code in the language of the module's root when first
// loaded. Registering again makes them be built anew.
void RegisterOnlinePanelTemplates(engine::AssetLoader& loader, const std::string& language);

}  // namespace OnlineConfigMng

// The title's "more games" button under `parent`, hidden until the host shows it; a click opens
// the host's floating promotion card.
engine::GameObject& BuildRecommendButton(engine::GameObject& parent, InterfaceToOnlineConfigMng& host);

}  // namespace splurge
