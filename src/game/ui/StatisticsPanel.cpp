#include "game/ui/StatisticsPanel.h"

#include "engine/core/CloneMap.h"
#include "engine/text/Format.h"
#include "game/context/GameContext.h"
#include "game/lang/MutilangManager.h"

namespace splurge {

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
    context().lang->OnLanguageChange.RemoveOwner(this);
}

void StatisticsPanel::Refresh() {
    const StatisticsData& s = context().statistics.data;
    if (notesText) notesText->SetText(std::to_string(s.notesThrown));
    if (survivalText)
        survivalText->SetText(
            context().lang->GetMuti("{0}秒", {engine::ToString(s.bestSurvivalTime, "0.0")}));
    if (gamesText) gamesText->SetText(std::to_string(s.gamesPlayed));
    if (killsText) killsText->SetText(std::to_string(s.kills));
}

}  // namespace splurge
