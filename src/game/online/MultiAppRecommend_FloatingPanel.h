#pragma once

#include <memory>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/core/Handle.h"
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

    void OnCloned(const engine::CloneMap& map) override;

private:
    std::string appURL;
};

}  // namespace splurge::OnlineConfigMng
