/*
 * Runs the online configuration from download to version check. Init stores the platform and
 * language and starts the coroutine, which decodes the GB2312 body and raises the finish event
 * with the text, or with nothing after an error. The subscribed handler then builds a fresh root,
 * updates the promotion button and hands any text to the version check. The Open methods do
 * nothing until that root exists.
 */
#include "game/online/InterfaceToOnlineConfigMng.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/encoding/Gb2312.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Text.h"
#include "game/online/CheckVersionUpdate.h"
#include "game/online/MultiAPPRecommend.h"
#include "game/online/panels/OnlineTexts.h"

namespace splurge {

void InterfaceToOnlineConfigMng::Init(const std::string& platformId, const std::string& languageId) {
    this->platformId = platformId;
    this->languageId = languageId;
    // Once only: a handler added on every Init would start the root once per Init so far.
    OnDownloadOnlineConfigFinish.Remove(subscription_);
    subscription_ = OnDownloadOnlineConfigFinish.Add(
        [this](const std::optional<std::string>& text) { InitOnlineConfigManager(text); });
    auto& continuations = engine::Continuations::Current();
    continuations.Stop(download_);
    download_ = continuations.Start(gameObject(), DownloadOnlineConfig());
}

engine::Coroutine InterfaceToOnlineConfigMng::DownloadOnlineConfig() {
    // A copy, so the request and the later log lines name the same address even if the setting
    // changes during the wait.
    const std::string url = onlineConfigURL;
    auto request = engine::HttpClient::Current().Get(url);
    // At least one frame, also for an address refused at once.
    do {
        co_yield engine::WaitForSeconds{0, true};
    } while (!request->isDone());
    const engine::HttpResponse& response = request->response();
    std::optional<std::string> text;
    if (!response.succeeded()) {
        engine::Log::Error("online config " + url + ": " + response.error);
    } else if (auto decoded = engine::DecodeGb2312(response.body); !decoded) {
        engine::Log::Error("online config " + url + ": " + decoded.error());
    } else {
        text = std::move(*decoded);
    }
    // Cleared before the event is raised, so an Init called from a handler does not ask to stop
    // the coroutine it is running in.
    download_ = 0;
    OnDownloadOnlineConfigFinish.Raise(text);
}

void InterfaceToOnlineConfigMng::InitOnlineConfigManager(const std::optional<std::string>& onlineConfigText) {
    // The old root's canvas is destroyed explicitly before the pointer to that root is replaced.
    if (onlineConfigManager_) onlineConfigManager_->DestroyCanvas();
    onlineConfigManager_ = std::make_shared<OnlineConfigMng::OnlineConfigManager>();
    onlineConfigManager_->Init(platformId, languageId, onlineConfigText);
    if (recommendButton) {
        // OtherApps draws on the catalogue shipped with the app, not on the download, so the
        // button can appear even when there is no text.
        recommendButton->SetActive(!onlineConfigManager_->recommendApp->OtherApps().empty());
        if (auto* label = recommendButton->GetComponentInChildren<engine::Text>(true))
            label->SetText(OnlineConfigMng::OnlineText(languageId, "moreGames"));
    }
    if (onlineConfigText) onlineConfigManager_->checkVer->Init(*onlineConfigText);
}

void InterfaceToOnlineConfigMng::OpenAppRecommend_FloatingPanel() {
    if (onlineConfigManager_) onlineConfigManager_->recommendApp->OpenAppRecommend_FloatingPanel();
}

void InterfaceToOnlineConfigMng::OpenAppRecommend_ListPanel() {
    if (onlineConfigManager_) onlineConfigManager_->recommendApp->OpenAppRecommend_ListPanel();
}

void InterfaceToOnlineConfigMng::OnDestroy() {
    onlineConfigManager_.reset();
}

}  // namespace splurge
