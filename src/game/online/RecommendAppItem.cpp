#include "game/online/RecommendAppItem.h"

#include "engine/core/Application.h"
#include "engine/core/CloneMap.h"

namespace splurge::OnlineConfigMng {

void RecommendAppItem::OnClickApp() {
    if (!appURL.empty()) engine::Application::Current().OpenURL(appURL);
}

void RecommendAppItem::OnCloned(const engine::CloneMap& map) {
    map.Remap(img_AppIcon);
    map.Remap(txt_AppName);
    map.Remap(txt_AppIntro);
}

}  // namespace splurge::OnlineConfigMng
