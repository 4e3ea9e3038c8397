/*
 * Copies the context's statistics record into the panel's texts, skipping any text that is not
 * set. Refresh runs on each Show, before the opening animation, and again whenever the language
 * changes. The listener is added and removed with the panel's other events.
 */
#include "game/ui/StatisticsPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/text/Format.h"
#include "game/context/GameContext.h"
#include "game/lang/MutilangManager.h"
#include "game/util/Expand.h"

namespace splurge {
namespace {

// A stored time beyond this (a damaged record) shows as this: about 68 years.
constexpr int kMaxShownSeconds = 2147483647;

}  // namespace

void StatisticsPanel::Show(bool isFirstOpen, const std::vector<std::any>& args) {
    UIPanelBase::Show(isFirstOpen, args);
    SetTop();
    Refresh();
    ShowTween(ShowTweenType::CenterScale);
}

void StatisticsPanel::Close() {
    CloseTween(ShowTweenType::CenterScale, true);
}

void StatisticsPanel::RegisterEvent() {
    UIPanelBase::RegisterEvent();
    context().lang->OnLanguageChange.Add([this] { Refresh(); }, this);
}

void StatisticsPanel::RemoveEvent() {
    UIPanelBase::RemoveEvent();
    // The listener captures this, so it has to go when the panel's events do.
    context().lang->OnLanguageChange.RemoveOwner(this);
}

void StatisticsPanel::Refresh() {
    const StatisticsData& s = context().statistics.data;
    if (notesText) notesText->SetText(std::to_string(s.notesThrown));
    // Minutes and seconds, as the game-over panel shows the best time.
    const double best =
        std::isfinite(s.bestSurvivalTime) ? std::clamp(s.bestSurvivalTime, 0.0, double{kMaxShownSeconds}) : 0;
    // The clamp keeps the cast defined, as a double outside int's range must not be converted: -5
    // gives 0, 1e12 gives 2147483647, and NaN or infinity gives 0.
    if (survivalText) survivalText->SetText(Expand::GetTime(static_cast<int>(best), false));
    if (gamesText) gamesText->SetText(std::to_string(s.gamesPlayed));
    if (killsText) killsText->SetText(std::to_string(s.kills));
}

}  // namespace splurge
