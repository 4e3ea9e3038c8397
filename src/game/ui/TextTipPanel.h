#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "game/ui/CommonUIItem.h"
#include "game/ui/UIPanelBase.h"

namespace splurge {

// Short text tips that pop up and leave on their own, several at a time. Each tip is a pooled copy
// of textItemPrefab under this panel and lives 2 s of game time, so tips stay while the game is
// paused.
class TextTipPanel final : public engine::ComponentT<TextTipPanel, UIPanelBase> {
public:
    using ComponentT::ComponentT;

    static constexpr float kTipSeconds = 2;

    engine::Handle<engine::GameObject> textItemPrefab;  // carries a CommonUIItem
    std::vector<engine::Handle<CommonUIItem>> items;

    // args: [0] the message, [1] an optional picture (std::shared_ptr<engine::Texture2D>).
    void Show(bool isFirstOpen, const std::vector<std::any>& args) override;
    // Destroys the panel and forgets it.
    void Close() override;

    // Messages of the tips on screen, oldest first.
    std::vector<std::string> VisibleTips() const;

public:
    using Definition = TextTipPanel;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"textItemPrefab", &TextTipPanel::textItemPrefab},
                          engine::Member{"items", &TextTipPanel::items}};
    }
};

}  // namespace splurge
