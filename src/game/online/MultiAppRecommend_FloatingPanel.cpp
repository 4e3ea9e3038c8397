/*
 * Fills the floating promotion card and handles its taps. SetParams sets what is shown and SetApp
 * the address to open, so both are needed before the card is complete; the more-apps button goes
 * back through the root to open the list.
 */
#include "game/online/MultiAppRecommend_FloatingPanel.h"

#include "engine/core/Application.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/online/MultiAPPRecommend.h"
#include "game/online/OnlineConfigManager.h"

namespace splurge::OnlineConfigMng {

void MultiAppRecommend_FloatingPanel::SetParams(std::shared_ptr<engine::Texture2D> appIcon,
                                                const std::string& appName, const std::string& appIntro) {
    // A null icon is passed on as well, which lets the caller blank the picture until the real one
    // arrives.
    if (img_AppIcon) img_AppIcon->SetPicture(std::move(appIcon));
    if (txt_AppName) txt_AppName->SetText(appName);
    if (txt_AppIntro) txt_AppIntro->SetText(appIntro);
}

void MultiAppRecommend_FloatingPanel::SetApp(std::string downloadURL, bool moreApps) {
    appURL = std::move(downloadURL);
    if (btn_MoreApps) btn_MoreApps->gameObject().SetActive(moreApps);
}

void MultiAppRecommend_FloatingPanel::OnClickApp() {
    // Until SetApp has supplied an address, a tap does nothing.
    if (!appURL.empty()) engine::Application::Current().OpenURL(appURL);
}

void MultiAppRecommend_FloatingPanel::OnClickMoreApps() {
    if (root && root->recommendApp) root->recommendApp->OpenAppRecommend_ListPanel();
}

}  // namespace splurge::OnlineConfigMng
