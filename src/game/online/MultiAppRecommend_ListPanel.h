#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/ui/Button.h"
#include "game/online/AutoScrollView_Horizontal.h"
#include "game/online/OnlineConfigPanelBase.h"
#include "game/online/RecommendAppItem.h"

namespace splurge::OnlineConfigMng {

struct RecommendedApp;

// The list of promoted apps, one card a page in a carousel that advances by itself.
class MultiAppRecommend_ListPanel final
    : public engine::ComponentT<MultiAppRecommend_ListPanel, OnlineConfigPanelBase> {
public:
    engine::Handle<Utilities::AutoScrollView_Horizontal> carousel;
    engine::Handle<RecommendAppItem> itemModel;  // the first item, copied for the others
    engine::Handle<engine::Button> btn_Close;

    // One item per app, named "AppItem0", "AppItem1", ... in order.
    void SetApps(const std::vector<RecommendedApp>& apps);

public:
    using Definition = MultiAppRecommend_ListPanel;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"carousel", &MultiAppRecommend_ListPanel::carousel},
                          engine::Member{"itemModel", &MultiAppRecommend_ListPanel::itemModel},
                          engine::Member{"btn_Close", &MultiAppRecommend_ListPanel::btn_Close}};
    }
};

}  // namespace splurge::OnlineConfigMng
