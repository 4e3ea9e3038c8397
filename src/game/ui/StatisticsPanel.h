#pragma once

#include <tuple>

#include "engine/core/Handle.h"
#include "engine/core/Members.h"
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

private:
    void Refresh();

public:
    using Definition = StatisticsPanel;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"notesText", &StatisticsPanel::notesText},
                          engine::Member{"survivalText", &StatisticsPanel::survivalText},
                          engine::Member{"gamesText", &StatisticsPanel::gamesText},
                          engine::Member{"killsText", &StatisticsPanel::killsText}};
    }
};

}  // namespace splurge
