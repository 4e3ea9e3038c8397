#pragma once

#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace splurge::OnlineConfigMng {

// One app of the promotion list; clicking it opens the app's address.
class RecommendAppItem final : public engine::ComponentT<RecommendAppItem> {
public:
    engine::Handle<engine::Image> img_AppIcon;
    engine::Handle<engine::Text> txt_AppName;
    engine::Handle<engine::Text> txt_AppIntro;
    std::string appURL;

    void OnClickApp();

public:
    using Definition = RecommendAppItem;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"img_AppIcon", &RecommendAppItem::img_AppIcon},
                          engine::Member{"txt_AppName", &RecommendAppItem::txt_AppName},
                          engine::Member{"txt_AppIntro", &RecommendAppItem::txt_AppIntro},
                          engine::Member{"appURL", &RecommendAppItem::appURL}};
    }
};

}  // namespace splurge::OnlineConfigMng
