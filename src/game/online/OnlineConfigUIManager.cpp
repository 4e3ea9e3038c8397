/*
 * Opens the module's panels by name and keeps the stack of open ones. A template is loaded on the
 * first request and kept; each request then copies it under the root's canvas, pushes the copy's
 * panel component and shows it. A closing panel comes back through Remove.
 */
#include "game/online/OnlineConfigUIManager.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "game/online/OnlineConfigManager.h"

namespace splurge::OnlineConfigMng {

void OnlineConfigUIManager::ShowUIPanel(const std::string& panelName, VoidPanelBaseFunc OnPanelLoaded) {
    auto found = panelDict.find(panelName);
    // A kept template whose object is gone counts as not loaded and is fetched again, replacing
    // the old entry.
    if (found == panelDict.end() || !found->second->gameObject()) {
        auto path = engine::Format(panelPath, panelName);
        auto prefab = path ? engine::AssetLoader::Current().LoadNow<engine::Prefab>(*path)
                           : engine::Result<std::shared_ptr<engine::Prefab>>::Failure(path.error());
        if (!prefab || !(*prefab)->gameObject()) {
            engine::Log::Error("无法加载" + panelName + "面板，检查panelName的拼写！");
            return;
        }
        found = panelDict.insert_or_assign(panelName, *prefab).first;
    }
    engine::Canvas* canvas = root_.onlineConfigCanvas.get();
    if (!canvas) {
        engine::Log::Error("online config: no canvas to open panel " + panelName + " on");
        return;
    }
    engine::GameObject& copy =
        engine::Scene::Current().Instantiate(*found->second->gameObject(), &canvas->transform());
    copy.SetName(panelName);
    copy.transform().SetLocalScale({1, 1, 1});
    copy.transform().SetLocalPosition({0, 0, 0});
    auto* panel = copy.GetComponent<OnlineConfigPanelBase>();
    if (!panel) {
        engine::Log::Error("online config: template " + panelName + " has no panel component");
        copy.scene().Destroy(copy);
        return;
    }
    // Pushed before Show, so that a panel closing itself from there finds its entry to remove.
    panelStack.emplace_back(panel);
    panel->root = &root_;
    panel->Show();
    if (OnPanelLoaded) OnPanelLoaded(*panel);
}

void OnlineConfigUIManager::Remove(const OnlineConfigPanelBase& panel) {
    for (auto it = panelStack.rbegin(); it != panelStack.rend(); ++it) {
        if (it->get() == &panel) {
            // A reverse iterator's base() is one element further on. With A, B, C and `it` at B,
            // it.base() is C and std::next(it).base() is B, the one to erase.
            panelStack.erase(std::next(it).base());
            return;
        }
    }
}

}  // namespace splurge::OnlineConfigMng
