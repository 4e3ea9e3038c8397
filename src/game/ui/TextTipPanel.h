#pragma once

#include <string>
#include <string_view>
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
    // The widest a tip's message is laid out, in canvas units: the narrowest canvas (1080) less the
    // item's padding and a margin.
    static constexpr float kMaxMessageWidth = 920;

    engine::Handle<engine::GameObject> textItemPrefab;  // carries a CommonUIItem
    std::vector<engine::Handle<CommonUIItem>> items;

    // args: [0] the message, [1] an optional picture (std::shared_ptr<engine::Texture2D>).
    void Show(bool isFirstOpen, const std::vector<std::any>& args) override;
    // Destroys the panel and forgets it.
    void Close() override;

    // `message` broken into lines (at spaces, and between wide characters) that layout measures at
    // most `maxWidth` wide at `fontSize`; a word longer than a line stays whole. A message that fits
    // comes back unchanged.
    static std::string BreakLines(std::string_view message, float fontSize, float maxWidth);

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
