#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"

namespace splurge::OnlineConfigMng {

class OnlineConfigUIManager;
class CheckVersionUpdate;
class MultiAPPRecommend;
class DownloadHandler;

// The root of the online-configuration module: its panel manager, the version check, the app
// promotion and the module's canvas. The parts of the module are handed the root that made them.
class OnlineConfigManager {
public:
    OnlineConfigManager();
    ~OnlineConfigManager();
    OnlineConfigManager(const OnlineConfigManager&) = delete;
    OnlineConfigManager& operator=(const OnlineConfigManager&) = delete;

    std::unique_ptr<OnlineConfigUIManager> uiManager;
    std::unique_ptr<CheckVersionUpdate> checkVer;
    std::unique_ptr<MultiAPPRecommend> recommendApp;
    const std::string& LocalLanguageId() const { return localLanguageId_; }
    const std::string& LocalPlatformId() const { return localPlatformId_; }
    engine::Handle<engine::Canvas> onlineConfigCanvas;
    engine::Handle<DownloadHandler> downloadHandler;

    // Makes the managers, reads the app catalogue and instantiates the
    // canvas. The document text is not read here: the version check reads it (CheckVersionUpdate::Init).
    void Init(const std::string& platformId, const std::string& languageId,
              const std::optional<std::string>& onlineConfigText);
    // Destroys the canvas with every panel on it, for a root that is being replaced.
    void DestroyCanvas();

private:
    std::string localLanguageId_;
    std::string localPlatformId_;
    std::string canvasPath = "Prefab/Panel/OnlineConfigCanvas";
};

}  // namespace splurge::OnlineConfigMng
