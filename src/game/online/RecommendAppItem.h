#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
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
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace splurge::OnlineConfigMng
