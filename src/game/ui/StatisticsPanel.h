#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/ui/UIPanelBase.h"

namespace splurge {

// The statistics panel: the player's totals over every game, from the game manager's record.
class StatisticsPanel final : public engine::ComponentT<StatisticsPanel, UIPanelBase> {
public:
    using ComponentT::ComponentT;

    engine::Handle<engine::Text> notesText;
    engine::Handle<engine::Text> survivalText;
    engine::Handle<engine::Text> gamesText;
    engine::Handle<engine::Text> killsText;

    void Show(bool isFirstOpen, const std::vector<std::any>& args) override;
    void Close() override;
    void RegisterEvent() override;
    void RemoveEvent() override;

    void OnCloned(const engine::CloneMap& map) override;

private:
    void Refresh();
};

}  // namespace splurge
