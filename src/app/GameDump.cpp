#include "app/GameDump.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "game/flow/GameManager.h"
#include "game/flow/IconPanel.h"
#include "game/flow/MainUI.h"
#include "game/flow/SelectMode.h"
#include "game/flow/TitlePanel.h"
#include "game/online/CheckVersionUpdatePanel.h"
#include "game/online/OnlineConfigManager.h"
#include "game/online/OnlineConfigUIManager.h"
#include "game/ui/TextTipPanel.h"
#include "game/ui/UIPanelBase.h"

namespace splurge {
namespace {

// A panel is an object carrying a UIPanelBase (the panels loaded by name and the scene's own) or
// one of the scene panel components that are not UIPanelBase.
bool IsPanel(const engine::GameObject& g) {
    return g.GetComponent<UIPanelBase>() || g.GetComponent<SelectMode>() || g.GetComponent<TitlePanel>() ||
           g.GetComponent<MainUI>() || g.GetComponent<IconPanel>();
}

// `panels`: names of the panels active in the hierarchy, in scene order. `tips`: the messages of
// the tips on screen, from every tip panel in scene order, each panel's oldest first.
void FillPanels(engine::JsonObject& dump) {
    engine::JsonArray panels, tips;
    for (engine::GameObject* root : engine::Engine::Current().scene().roots()) {
        root->ForEachInHierarchy([&](engine::GameObject& g) {
            if (!g.activeInHierarchy()) return;
            if (IsPanel(g)) panels.emplace_back(g.name());
            if (auto* tipPanel = g.GetComponent<TextTipPanel>())
                for (std::string& tip : tipPanel->VisibleTips()) tips.emplace_back(std::move(tip));
        });
    }
    dump.Set("panels", engine::JsonValue(std::move(panels)));
    dump.Set("tips", engine::JsonValue(std::move(tips)));
}

// `online`: the names on the online module's panel stack, bottom first, and the text of the
// topmost update panel; null while the module has not started.
void FillOnline(engine::JsonObject& dump) {
    const OnlineConfigMng::OnlineConfigManager* root = OnlineConfigMng::OnlineConfigManager::instance;
    if (!root || !root->uiManager) return;
    engine::JsonArray panels;
    engine::JsonValue updateText;
    for (const auto& panel : root->uiManager->panelStack) {
        if (!panel) continue;
        panels.emplace_back(panel->gameObject().name());
        if (auto* update = dynamic_cast<const OnlineConfigMng::CheckVersionUpdatePanel*>(panel.get());
            update && update->txt_UpdateText)
            updateText = engine::JsonValue(update->txt_UpdateText->text());
    }
    engine::JsonObject online;
    online.Set("panels", engine::JsonValue(std::move(panels)));
    online.Set("updateText", std::move(updateText));
    dump.Set("online", engine::JsonValue(std::move(online)));
}

}  // namespace

void FillGameDump(engine::JsonObject& dump) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    dump.Set("state", engine::JsonValue(GameStateName(gm->currentGameState)));
    dump.Set("gameMode", engine::JsonValue(static_cast<int32_t>(gm->gameMode)));
    dump.Set("clickCount", engine::JsonValue(static_cast<int32_t>(gm->clickCount)));
    FillPanels(dump);
    FillOnline(dump);
}

}  // namespace splurge
