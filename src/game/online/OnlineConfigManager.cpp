/*
 * Sets up the module's root: stores the two ids, makes the three managers with a reference back to
 * this root, registers the templates and puts the canvas into the current scene. The canvas comes
 * last because its template has to be registered before it can be loaded.
 */
#include "game/online/OnlineConfigManager.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/online/CheckVersionUpdate.h"
#include "game/online/DownloadHandler.h"
#include "game/online/MultiAPPRecommend.h"
#include "game/online/OnlineConfigUIManager.h"
#include "game/online/panels/OnlinePanelTemplates.h"

namespace splurge::OnlineConfigMng {

// Defined here because the header only declares the managers' types, and unique_ptr needs them
// complete to destroy them.
OnlineConfigManager::OnlineConfigManager() = default;
OnlineConfigManager::~OnlineConfigManager() = default;

void OnlineConfigManager::Init(const std::string& platformId, const std::string& languageId,
                               const std::optional<std::string>& onlineConfigText) {
    // Set before the managers are made, as these receive the root and can ask it for both ids.
    localLanguageId_ = languageId;
    localPlatformId_ = platformId;
    uiManager = std::make_unique<OnlineConfigUIManager>(*this);
    checkVer = std::make_unique<CheckVersionUpdate>(*this);
    recommendApp = std::make_unique<MultiAPPRecommend>(*this);
    engine::AssetLoader& loader = engine::AssetLoader::Current();
    // The module's resources: the catalogue file and the templates, built in this root's language.
    if (auto mapped = loader.paths().MapPrefix("OnlineData/", "online/"); !mapped)
        engine::Log::Error(mapped.error());
    RegisterOnlinePanelTemplates(loader, languageId);
    recommendApp->Init(onlineConfigText);

    auto canvas = loader.LoadNow<engine::Prefab>(canvasPath);
    if (!canvas || !(*canvas)->gameObject()) {
        engine::Log::Error("online config: no canvas template at " + canvasPath);
        // Both handles stay empty here, so ShowUIPanel will log and open nothing.
        return;
    }
    engine::GameObject& object = engine::Scene::Current().Instantiate(*(*canvas)->gameObject());
    onlineConfigCanvas = object.GetComponent<engine::Canvas>();
    downloadHandler = object.AddComponent<DownloadHandler>();
}

void OnlineConfigManager::DestroyCanvas() {
    if (onlineConfigCanvas) engine::Scene::Current().Destroy(onlineConfigCanvas->gameObject());
}

}  // namespace splurge::OnlineConfigMng
