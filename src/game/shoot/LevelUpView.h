#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "game/audio/AudioObject.h"
#include "game/shoot/LevelUpConfig.h"

namespace splurge {

class CommonUIItem;
class MutilangManager;
class ShootRun;

// What the scene gives the level-up view, which copies (Instantiate) take whole.
struct LevelUpViewSceneData {
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Image> expBar;
    AudioObject levelUpAudio;
    engine::Handle<engine::GameObject> levelUpPanel;
    std::vector<engine::Handle<CommonUIItem>> levelUpUIItems;  // rows; more are copied from the first

    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"levelText", &LevelUpViewSceneData::levelText},
                          engine::Member{"expBar", &LevelUpViewSceneData::expBar},
                          engine::Member{"levelUpAudio", &LevelUpViewSceneData::levelUpAudio},
                          engine::Member{"levelUpPanel", &LevelUpViewSceneData::levelUpPanel},
                          engine::Member{"levelUpUIItems", &LevelUpViewSceneData::levelUpUIItems}};
    }
};

// The shooter's level and experience on the HUD, and the level-up panel with one row per offer:
// its text, what taking it would change, its count or the level that unlocks it, and a plate
// tinted by whether it can be taken.
class LevelUpView final : public engine::ComponentT<LevelUpView>, public LevelUpViewSceneData {
public:
    using Definition = LevelUpViewSceneData;
    static constexpr float kTapGuard = 1;  // real seconds in which the panel takes no choice

    explicit LevelUpView(MutilangManager& lang) : lang_(&lang) {}
    LevelUpView(const LevelUpView& o) : ComponentT(o), LevelUpViewSceneData(o), lang_(o.lang_) {}
    LevelUpView& operator=(const LevelUpView&) = delete;

    float showLevelUpPanelTime = 0;  // real time the panel last opened

    // "level.N" and the bar filled by the experience towards the next level.
    void ShowExp(const ShootRun& run);
    // Opens the panel, growing it in real time, with the level-up sound.
    void OpenPanel();
    // Fills a row per offer, in order, and hides the rows left over; `bindChoice` binds the click of
    // each row that can be taken at `level` (its offer's index). True when some offer can be taken.
    bool ShowOffers(const std::vector<LevelUpConfig>& offers, int level,
                    const std::function<std::string(const LevelUpConfig&)>& changeText,
                    const std::function<void(engine::UIEvent<>&, std::size_t)>& bindChoice);
    void ClosePanel();
    // Whether the panel has been open long enough to take a choice.
    bool TakesChoice() const;

private:
    MutilangManager* lang_;
};

}  // namespace splurge
