/*
 * Shows the shooter's level and experience and runs the display side of the level-up panel.
 * OpenPanel stamps the opening time that TakesChoice measures against, ShowOffers fills the rows,
 * and ClosePanel hides the panel. What an offer changes and what a click does come from the
 * caller, through changeText and bindChoice.
 */
#include "game/shoot/LevelUpView.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "game/lang/MutilangManager.h"
#include "game/shoot/ShootRun.h"
#include "game/ui/CommonUIItem.h"
#include "game/util/Expand.h"

namespace splurge {
namespace {

constexpr float kGrowFrom = 0.3f;
constexpr float kGrowSeconds = 0.5f;
constexpr engine::Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void LevelUpView::ShowExp(const ShootRun& run) {
    if (levelText) levelText->SetText("level." + std::to_string(run.level));
    // An experience of 30 towards 120 fills a quarter of the bar; a requirement of zero or less
    // empties it instead of being divided by.
    if (expBar)
        expBar->SetFillAmount(run.nextLevelExp > 0 ? run.exp / static_cast<float>(run.nextLevelExp) : 0);
}

void LevelUpView::OpenPanel() {
    // Unscaled time runs on at time scale 0, so the tap guard also ends while the game stands
    // still.
    showLevelUpPanelTime = engine::Time::Current().unscaledTime();
    levelUpAudio.Play();
    if (!levelUpPanel) return;
    engine::Transform& panel = levelUpPanel->transform();
    // Stops a growth left from an earlier opening, which would fight the new one over the scale;
    // it is found by the target set on the tween below.
    engine::TweenManager::Current().Kill(panel);
    levelUpPanel->SetActive(true);
    panel.SetLocalScale(engine::Vector3::one() * kGrowFrom);
    engine::TransformTweens::Scale(panel, 1.0f, kGrowSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetRealtime()
        .SetTarget(panel);
}

bool LevelUpView::ShowOffers(const std::vector<LevelUpConfig>& offers, int level,
                             const std::function<std::string(const LevelUpConfig&)>& changeText,
                             const std::function<void(engine::UIEvent<>&, std::size_t)>& bindChoice) {
    bool anyAvailable = false;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        CommonUIItem* row = Expand::GetOrCreatUIItem(levelUpUIItems, static_cast<int>(i));
        if (!row) break;
        // Counts the rows really filled, so if no further row can be had, the hiding below starts
        // at the right one.
        shown = i + 1;
        const LevelUpConfig& offer = offers[i];
        row->gameObject().SetName("LevelUpItem" + std::to_string(i));
        row->gameObject().SetActive(true);
        if (row->texts.size() > 0 && row->texts[0]) row->texts[0]->SetText(lang_->GetMuti(offer.desc));
        if (row->texts.size() > 1 && row->texts[1])
            row->texts[1]->SetText(level < offer.unlockLevel
                                       ? lang_->GetMuti("{0}级解锁", {std::to_string(offer.unlockLevel)})
                                       : lang_->GetMuti("升级({0}/{1})", {std::to_string(offer.currentCount),
                                                                          std::to_string(offer.maxCount)}));
        if (row->texts.size() > 2 && row->texts[2]) row->texts[2]->SetText(changeText(offer));
        const bool available = offer.AvailableAt(level);
        anyAvailable = anyAvailable || available;
        if (row->images.size() > 0 && row->images[0])
            row->images[0]->SetColor(available ? engine::Color::white() : kLockedTint);
        if (row->buttons.size() > 0 && row->buttons[0]) {
            engine::UIEvent<>& click = row->buttons[0]->onClick();
            // Rows are reused between openings: without this, a click would also take the offer
            // bound last time. A row that cannot be taken ends up with no listener.
            click.RemoveAllListeners();
            if (available) bindChoice(click, i);
        }
    }
    for (std::size_t i = shown; i < levelUpUIItems.size(); ++i)
        if (levelUpUIItems[i]) levelUpUIItems[i]->gameObject().SetActive(false);
    return anyAvailable;
}

void LevelUpView::ClosePanel() {
    if (levelUpPanel) levelUpPanel->SetActive(false);
}

bool LevelUpView::TakesChoice() const {
    // A tap 0.8 seconds after the opening is refused, one after 1.2 seconds is taken.
    return engine::Time::Current().unscaledTime() - showLevelUpPanelTime > kTapGuard;
}

}  // namespace splurge
