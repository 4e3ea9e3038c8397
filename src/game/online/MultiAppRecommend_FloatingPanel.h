#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/assets/Texture2D.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/online/OnlineConfigPanelBase.h"

namespace splurge::OnlineConfigMng {

// A floating card promoting one app; tapping it opens the app's address.
class MultiAppRecommend_FloatingPanel final
    : public engine::ComponentT<MultiAppRecommend_FloatingPanel, OnlineConfigPanelBase> {
public:
    engine::Handle<engine::Image> img_AppIcon;
    engine::Handle<engine::Text> txt_AppName;
    engine::Handle<engine::Text> txt_AppIntro;
    engine::Handle<engine::Button> btn_Close;
    engine::Handle<engine::Button> btn_MoreApps;  // opens the list, when there is more than one app

    void SetParams(std::shared_ptr<engine::Texture2D> appIcon, const std::string& appName,
                   const std::string& appIntro);
    // The address the card opens, and whether the list of more apps is offered.
    void SetApp(std::string downloadURL, bool moreApps);
    void OnClickApp();
    void OnClickMoreApps();

private:
    std::string appURL;

public:
    using Definition = MultiAppRecommend_FloatingPanel;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"img_AppIcon", &MultiAppRecommend_FloatingPanel::img_AppIcon},
                          engine::Member{"txt_AppName", &MultiAppRecommend_FloatingPanel::txt_AppName},
                          engine::Member{"txt_AppIntro", &MultiAppRecommend_FloatingPanel::txt_AppIntro},
                          engine::Member{"btn_Close", &MultiAppRecommend_FloatingPanel::btn_Close},
                          engine::Member{"btn_MoreApps", &MultiAppRecommend_FloatingPanel::btn_MoreApps}};
    }
};

}  // namespace splurge::OnlineConfigMng
