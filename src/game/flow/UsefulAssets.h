#pragma once

#include <memory>

#include "engine/assets/TextAsset.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "game/audio/AudioObject.h"
#include "game/flow/IconPanel.h"

namespace splurge {

// Shared assets of the game manager: language table, splash panel, sensitive-word list, common
// button click sound.
struct UsefulAssets {
    std::shared_ptr<engine::TextAsset> langAsset;
    engine::Handle<IconPanel> iconPanel;
    std::shared_ptr<engine::TextAsset> minganci;
    AudioObject buttonClickCommon;

    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"langAsset", &UsefulAssets::langAsset},
                          engine::Member{"iconPanel", &UsefulAssets::iconPanel},
                          engine::Member{"minganci", &UsefulAssets::minganci},
                          engine::Member{"buttonClickCommon", &UsefulAssets::buttonClickCommon}};
    }
};

}  // namespace splurge
