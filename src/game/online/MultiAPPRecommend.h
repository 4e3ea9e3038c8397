#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/Handle.h"
#include "engine/core/Result.h"
#include "engine/ui/Image.h"
#include "game/online/MultiAppInfo.h"

namespace splurge::OnlineConfigMng {

class OnlineConfigManager;

// An app to promote, with its texts in this installation's language and its address for this
// platform.
struct RecommendedApp {
    std::string appName;  // the catalogue's name, also the icon's file name
    std::string name;     // shown name
    std::string intro;
    std::string iconURL;
    std::string downloadURL;
};

// The promotion of the maker's other apps: reads the catalogue shipped with the app and opens the
// floating card (the first other app) and the list (every other app, in a carousel), filled from it.
class MultiAPPRecommend {
public:
    explicit MultiAPPRecommend(OnlineConfigManager& root) : root_(root) {}

    std::shared_ptr<engine::TextAsset> OnlineAppDatas;
    const MultiAppInfo& MultiAppInfos() const { return multiAppInfos_; }

    // Loads the catalogue resource and parses it; the document text is not used. A catalogue that
    // is not JSON or lacks a member logs one error line and leaves the catalogue empty.
    void Init(const std::optional<std::string>& onlineConfigText);
    void OpenAppRecommend_FloatingPanel();
    void OpenAppRecommend_ListPanel();

    // The catalogue's apps other than this one, in display order. Texts come from the entry's
    // language of this installation, else its first language; an app without an address for this
    // platform is left out, since nothing could open it.
    std::vector<RecommendedApp> OtherApps() const;
    // Puts the app's icon into `image`: the downloaded file when there is one, else after the download.
    void ShowIcon(const RecommendedApp& app, engine::Handle<engine::Image> image) const;
    // Parses OnlineAppDatas into the catalogue; a failure leaves the catalogue empty.
    engine::Status ParseMultiAppData();

private:
    MultiAppInfo multiAppInfos_;
    std::string onlineAppDataPath = "OnlineData/PropertiesYourself_MultiAppRecommendData";
    OnlineConfigManager& root_;
};

}  // namespace splurge::OnlineConfigMng
