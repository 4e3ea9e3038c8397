/*
 * Fills the promotion list with one card per app. The template's own card serves the first app and
 * copies under the same parent serve the rest; then the layout is rebuilt and the carousel learns
 * the count.
 */
#include "game/online/MultiAppRecommend_ListPanel.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/online/MultiAPPRecommend.h"
#include "game/online/OnlineConfigManager.h"

namespace splurge::OnlineConfigMng {

void MultiAppRecommend_ListPanel::SetApps(const std::vector<RecommendedApp>& apps) {
    if (!itemModel) return;
    engine::GameObject& model = itemModel->gameObject();
    engine::Transform* content = model.transform().parent();
    for (std::size_t i = 0; i < apps.size(); ++i) {
        // Each copy is taken after card 0 was filled, so the texts and the address it inherits are
        // overwritten below.
        RecommendAppItem& item = i == 0 ? *itemModel : model.scene().Instantiate(*itemModel, content);
        item.gameObject().SetName("AppItem" + std::to_string(i));
        if (item.txt_AppName) item.txt_AppName->SetText(apps[i].name);
        if (item.txt_AppIntro) item.txt_AppIntro->SetText(apps[i].intro);
        item.appURL = apps[i].downloadURL;
        if (root && root->recommendApp) root->recommendApp->ShowIcon(apps[i], item.img_AppIcon);
    }
    // Without apps the loop never touches the model, so its blank card is hidden.
    model.SetActive(!apps.empty());
    if (content)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
            engine::RectTransform::Ensure(content->gameObject()));
    if (carousel) carousel->totalItemNum = static_cast<int32_t>(apps.size());
}

}  // namespace splurge::OnlineConfigMng
