#include "game/online/CheckVersionUpdate.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"
#include "game/online/CheckVersionUpdatePanel.h"
#include "game/online/Expand.h"
#include "game/online/OnlineConfigManager.h"
#include "game/online/OnlineConfigUIManager.h"
#include "game/online/OnlineDocument.h"

namespace splurge::OnlineConfigMng {
namespace {

constexpr const char* kVersionLog = "version check: ";

// The version number of `dict`[`platform`].
engine::Result<int> PlatformVersion(const OrderedDict<std::string>& dict, const char* member,
                                    const std::string& platform) {
    const std::string* version = dict.Find(platform);
    if (!version)
        return engine::Result<int>::Failure(std::string("no entry \"") + member + "." + platform +
                                            "\" for this platform");
    return Expand::StringToNumberVersion(*version);
}

}  // namespace

void CheckVersionUpdate::Init(const std::string& onlineConfigText) {
    onlineVersionData_ = onlineConfigText;
    if (engine::Status parsed = ParseOnlineData(); !parsed) {
        engine::Log::Error(kVersionLog + parsed.error());
        return;
    }
    if (engine::Status checked = CheckVersion(); !checked) engine::Log::Error(kVersionLog + checked.error());
}

engine::Status CheckVersionUpdate::ParseOnlineData() {
    onlineVersionInfos_ = OnlineVersionInfo();
    engine::Log::Info(onlineVersionData_);
    auto json = engine::ParseJson(onlineVersionData_);
    if (!json) return engine::Status::Failure("the online document is not JSON: " + json.error());
    if (!json->isObject()) return engine::Status::Failure("the online document is not a JSON object");
    const engine::JsonObject& document = json->asObject();
    OnlineVersionInfo info;
    auto latest = MemberTexts(document, "最新版本", "");
    if (!latest) return engine::Status::Failure(latest.error());
    info.latestVersionDict = std::move(*latest);
    auto minimum = MemberTexts(document, "最小版本", "");
    if (!minimum) return engine::Status::Failure(minimum.error());
    info.minimumVersionDict = std::move(*minimum);
    auto notes = MemberTextTables(document, "更新内容", "");
    if (!notes) return engine::Status::Failure(notes.error());
    info.updateDict = std::move(*notes);
    auto paths = MemberTexts(document, "更新路径", "");
    if (!paths) return engine::Status::Failure(paths.error());
    info.updatePathDict = std::move(*paths);
    auto custom = MemberTexts(document, "自定义参数", "");
    if (!custom) return engine::Status::Failure(custom.error());
    info.customedParamDict = std::move(*custom);
    onlineVersionInfos_ = std::move(info);
    return {};
}

engine::Status CheckVersionUpdate::CheckVersion() {
    if (!root_.uiManager) return engine::Status::Failure("the online module has not started");
    const std::string& installed = engine::Application::Current().version();
    auto localVersion = Expand::StringToNumberVersion(installed);
    if (!localVersion) return engine::Status::Failure("installed " + localVersion.error());
    const std::string& platform = root_.LocalPlatformId();
    auto latest = PlatformVersion(onlineVersionInfos_.latestVersionDict, "最新版本", platform);
    if (!latest) return engine::Status::Failure(latest.error());
    auto minimum = PlatformVersion(onlineVersionInfos_.minimumVersionDict, "最小版本", platform);
    if (!minimum) return engine::Status::Failure(minimum.error());
    if (*localVersion >= *latest) return {};

    auto texts = GetUpdateTexts(*localVersion);
    if (!texts) return engine::Status::Failure(texts.error());
    const bool mustUpdate = *localVersion < *minimum;
    root_.uiManager->ShowUIPanel("CheckVersionUpdatePanel",
                                 [mustUpdate, texts = *texts](OnlineConfigPanelBase& p) {
                                     if (auto* panel = dynamic_cast<CheckVersionUpdatePanel*>(&p))
                                         panel->SetParams(mustUpdate, texts);
                                 });
    return {};
}

engine::Result<std::string> CheckVersionUpdate::GetUpdateTexts(int localVersion) const {
    const std::string& language = root_.LocalLanguageId();
    const OrderedDict<std::string>* notes = onlineVersionInfos_.updateDict.Find(language);
    if (!notes)
        return engine::Result<std::string>::Failure("no entry \"更新内容." + language +
                                                    "\" for this language");
    std::string all;
    for (const auto& [version, text] : *notes) {
        auto number = Expand::StringToNumberVersion(version);
        if (!number) {
            engine::Log::Error(kVersionLog + number.error() + "; its notes are left out");
            continue;
        }
        if (*number > localVersion) all += text + "\n";
    }
    if (!all.empty()) all.pop_back();
    return all;
}

}  // namespace splurge::OnlineConfigMng
