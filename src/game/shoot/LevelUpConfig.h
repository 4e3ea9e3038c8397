#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/FieldTable.h"
#include "game/shoot/ValueChangeCommand.h"

namespace splurge {

// One level-up offer of the shooting mode: scene data plus the state of the current game.
struct LevelUpConfig {
    std::string desc;         // text shown to the player
    std::string valueChange;  // value-change commands, one a line
    int maxCount = 0;         // takes allowed per game
    int unlockLevel = 0;      // first level at which it can be taken
    int currentCount = 0;     // takes in the current game
    // `valueChange` parsed once; absent until then.
    std::optional<std::vector<ValueChangeCommand>> commands;

    // Orders the level-up panel: 0 available, -100 locked, -1000 exhausted, -1100 exhausted and locked.
    int Score(int level) const {
        int score = currentCount < maxCount ? 0 : -1000;
        if (level < unlockLevel) score -= 100;
        return score;
    }
    bool AvailableAt(int level) const { return Score(level) == 0; }

    // The scene-data and run fields by name (`commands` is derived and not listed).
    static const engine::FieldTable& Fields() {
        static const engine::FieldTable table = engine::FieldTable::For<LevelUpConfig>()
                                                    .Add<&LevelUpConfig::desc>("desc")
                                                    .Add<&LevelUpConfig::valueChange>("valueChange")
                                                    .Add<&LevelUpConfig::maxCount>("maxCount")
                                                    .Add<&LevelUpConfig::unlockLevel>("unlockLevel")
                                                    .Add<&LevelUpConfig::currentCount>("currentCount");
        return table;
    }
};

}  // namespace splurge
