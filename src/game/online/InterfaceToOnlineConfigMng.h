#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Continuations.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "game/online/OnlineConfigManager.h"

namespace splurge {

// What the scene sets on the host, which copies take whole.
struct InterfaceToOnlineConfigMngSettings {
    std::string onlineConfigURL;
    // The title's button that opens the promotion; shown once the catalogue lists another app.
    engine::Handle<engine::GameObject> recommendButton;

    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{
            engine::Member{"onlineConfigURL", &InterfaceToOnlineConfigMngSettings::onlineConfigURL},
            engine::Member{"recommendButton", &InterfaceToOnlineConfigMngSettings::recommendButton}};
    }
};

// The game's entry to the online-configuration module: downloads the online document from
// onlineConfigURL, then starts the module's root with it and runs the version check on it.
class InterfaceToOnlineConfigMng final : public engine::ComponentT<InterfaceToOnlineConfigMng>,
                                         public InterfaceToOnlineConfigMngSettings {
public:
    using Definition = InterfaceToOnlineConfigMngSettings;
    // Raised once a download has ended, with the document text, or nothing after an error.
    using VoidStringFunction = engine::Event<const std::optional<std::string>&>;

    InterfaceToOnlineConfigMng() = default;
    // A copy has the settings only: no download, subscription or root of its own yet.
    InterfaceToOnlineConfigMng(const InterfaceToOnlineConfigMng& o)
        : ComponentT(o), InterfaceToOnlineConfigMngSettings(o) {}

    // Starts the download as a continuation of this object; its result arrives in a later frame. A
    // download still running is dropped, since its root would be replaced at once.
    void Init(const std::string& platformId, const std::string& languageId);
    // Replaces the module's root (and its canvas, with the panels on it) by a new one started with
    // the text, then hands the text to the version check.
    void InitOnlineConfigManager(const std::optional<std::string>& onlineConfigText);
    void OpenAppRecommend_FloatingPanel();
    void OpenAppRecommend_ListPanel();

    OnlineConfigMng::OnlineConfigManager* onlineConfigManager() const { return onlineConfigManager_.get(); }

    void OnDestroy() override;

private:
    engine::Coroutine DownloadOnlineConfig();

    VoidStringFunction OnDownloadOnlineConfigFinish;
    std::string platformId;
    std::string languageId;
    std::shared_ptr<OnlineConfigMng::OnlineConfigManager> onlineConfigManager_;
    engine::ContinuationId download_ = 0;
    engine::EventToken subscription_ = 0;
};

}  // namespace splurge
