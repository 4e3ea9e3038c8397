/*
 * Reads the shipped app catalogue and fills the promotion panels from it. Init loads the resource
 * and ParseMultiAppData turns it into the catalogue; OtherApps then derives, on each call, the
 * list for the current platform and language that both panels use. Icons are looked up on disk
 * first and otherwise fetched through the root's download handler, after which the saved file is
 * read back. The root is held by reference, so it must outlive this object.
 */
#include "game/online/MultiAPPRecommend.h"

#include <algorithm>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/TextureScaler.h"
#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/json/JsonReader.h"
#include "engine/net/HttpClient.h"
#include "game/online/DownloadHandler.h"
#include "game/online/Expand.h"
#include "game/online/MultiAppRecommend_FloatingPanel.h"
#include "game/online/MultiAppRecommend_ListPanel.h"
#include "game/online/OnlineConfigManager.h"
#include "game/online/OnlineConfigUIManager.h"
#include "game/online/OnlineDocument.h"

namespace splurge::OnlineConfigMng {
namespace {

constexpr const char* kCatalogueLog = "app catalogue: ";
// Icons show at 240 units; a larger download is kept at this many pixels a side at most.
constexpr int kIconPixels = 256;

// The icon at most kIconPixels on its longer side, its shape kept.
std::shared_ptr<engine::Texture2D> IconSized(std::shared_ptr<engine::Texture2D> icon) {
    const int longer = std::max(icon->width(), icon->height());
    if (longer <= kIconPixels) return icon;
    const auto side = [longer](int length) {
        // A 1024 by 512 icon becomes 256 by 128. For 1000 by 2 the short side would round down to
        // 0, so it is held at 1. The product is formed in long long to keep it from overflowing
        // int.
        return std::max(1, static_cast<int>(static_cast<long long>(length) * kIconPixels / longer));
    };
    auto small = engine::TextureScaler::Current().Rescale(*icon, side(icon->width()), side(icon->height()));
    // If scaling fails the icon is still shown, at its full size.
    if (!small) {
        engine::Log::Error("ReSetTextureSize: " + small.error());
        return icon;
    }
    return *small;
}

// The icon saved for `appName`, or null when there is none that decodes.
std::shared_ptr<engine::Texture2D> SavedIcon(const std::string& appName) {
    auto path = DownloadHandler::IconPath(appName);
    if (!path) return nullptr;
    // No icon is larger than a download may bring.
    auto bytes = engine::ReadFileIfExists(*path, engine::HttpClient::Current().defaultOptions().maxBodyBytes);
    // Two checks: the read itself may fail, or it may succeed and find no file. Both count as
    // having no icon, without a log line.
    if (!bytes || !*bytes) return nullptr;
    auto data = std::span(reinterpret_cast<const std::uint8_t*>((*bytes)->data()), (*bytes)->size());
    auto sprite = Expand::GetSpriteFromBytes(data);
    if (!sprite) {
        engine::Log::Warning(kCatalogueLog + *path + ": " + sprite.error());
        return nullptr;
    }
    return IconSized(*sprite);
}

}  // namespace

void MultiAPPRecommend::Init(const std::optional<std::string>&) {
    // Emptied before loading, so a failed reload does not leave the apps of an earlier one.
    multiAppInfos_ = MultiAppInfo();
    // Resource paths leave the file's extension out.
    auto asset = engine::AssetLoader::Current().LoadNow<engine::TextAsset>(onlineAppDataPath + ".json");
    if (!asset) {
        engine::Log::Error(kCatalogueLog + asset.error());
        return;
    }
    OnlineAppDatas = *asset;
    if (engine::Status parsed = ParseMultiAppData(); !parsed)
        engine::Log::Error(kCatalogueLog + parsed.error());
}

engine::Status MultiAPPRecommend::ParseMultiAppData() {
    using engine::Status;
    multiAppInfos_ = MultiAppInfo();
    auto json = engine::ParseJson(OnlineAppDatas ? OnlineAppDatas->text() : "");
    if (!json) return Status::Failure("not JSON: " + json.error());
    if (!json->isObject()) return Status::Failure("not a JSON object");
    const engine::JsonObject& document = json->asObject();
    // Filled apart and moved into the member only at the end, so an error in a later app cannot
    // leave a catalogue holding just the earlier ones.
    MultiAppInfo info;
    auto self = MemberText(document, "GameSelf", "");
    if (!self) return Status::Failure(self.error());
    info.gameSelf = std::move(*self);
    auto games = MemberObject(document, "AllGames", "");
    if (!games) return Status::Failure(games.error());
    for (const auto& [name, entry] : **games) {
        // The path is handed to the member readers along with the key, so an error can tell which
        // app's entry is at fault.
        const std::string path = "AllGames." + name;
        if (!entry.isObject()) return Status::Failure("\"" + path + "\" must be an object");
        const engine::JsonObject& app = entry.asObject();
        AppInfo appInfo;
        auto texts = MemberTextTables(app, "多语言信息", path);
        if (!texts) return Status::Failure(texts.error());
        auto icon = MemberText(app, "应用图标地址", path);
        if (!icon) return Status::Failure(icon.error());
        auto downloads = MemberTexts(app, "下载地址", path);
        if (!downloads) return Status::Failure(downloads.error());
        appInfo.languageIntroDict = std::move(*texts);
        appInfo.downloadURLDict = std::move(*downloads);
        appInfo.appIconURL = std::move(*icon);
        info.appInfoDict.Add(name, std::move(appInfo));
    }
    multiAppInfos_ = std::move(info);
    return {};
}

std::vector<RecommendedApp> MultiAPPRecommend::OtherApps() const {
    std::vector<RecommendedApp> apps;
    for (const auto& [appName, info] : multiAppInfos_.appInfoDict) {
        if (appName == multiAppInfos_.gameSelf) continue;
        const std::string* address = info.downloadURLDict.Find(root_.LocalPlatformId());
        if (!address) continue;
        const OrderedDict<std::string>* texts = info.languageIntroDict.Find(root_.LocalLanguageId());
        // texts stays null only when the entry has no language at all; the lookup below then gives
        // empty strings.
        if (!texts && !info.languageIntroDict.empty()) texts = &info.languageIntroDict.begin()->second;
        // A missing text is not an error: it becomes an empty string, and for the shown name the
        // catalogue name takes its place below.
        auto text = [&](const char* key) {
            const std::string* t = texts ? texts->Find(key) : nullptr;
            return t ? *t : std::string();
        };
        apps.push_back({appName, text("appName"), text("appIntro"), info.appIconURL, *address});
        if (apps.back().name.empty()) apps.back().name = appName;
    }
    return apps;
}

void MultiAPPRecommend::ShowIcon(const RecommendedApp& app, engine::Handle<engine::Image> image) const {
    if (auto saved = SavedIcon(app.appName)) {
        if (image) image->SetPicture(saved);
        return;
    }
    if (!root_.downloadHandler) return;
    root_.downloadHandler->MultiAppRecommend_DownloadIconFromServer(
        app.iconURL, app.appName, [image, appName = app.appName](bool written) {
            // The image may have been destroyed during the download, so the handle is tested again
            // before use.
            if (!written || !image) return;
            if (auto icon = SavedIcon(appName)) image->SetPicture(icon);
        });
}

void MultiAPPRecommend::OpenAppRecommend_FloatingPanel() {
    const std::vector<RecommendedApp> apps = OtherApps();
    // apps is captured by reference, which relies on ShowUIPanel running the callback before it
    // returns.
    root_.uiManager->ShowUIPanel("MultiAppRecommend_FloatingPanel", [this, &apps](OnlineConfigPanelBase& p) {
        auto* card = dynamic_cast<MultiAppRecommend_FloatingPanel*>(&p);
        if (!card || apps.empty()) return;
        // The picture is cleared first and ShowIcon comes last; in the other order the null would
        // wipe out an icon already found on disk.
        card->SetParams(nullptr, apps.front().name, apps.front().intro);
        // apps leaves out this game, so with one entry the card already shows everything and the
        // list button is hidden.
        card->SetApp(apps.front().downloadURL, apps.size() > 1);
        ShowIcon(apps.front(), card->img_AppIcon);
    });
}

void MultiAPPRecommend::OpenAppRecommend_ListPanel() {
    const std::vector<RecommendedApp> apps = OtherApps();
    root_.uiManager->ShowUIPanel("MultiAppRecommend_ListPanel", [&apps](OnlineConfigPanelBase& p) {
        if (auto* list = dynamic_cast<MultiAppRecommend_ListPanel*>(&p)) list->SetApps(apps);
    });
}

}  // namespace splurge::OnlineConfigMng
