#pragma once

#include <cstdint>

#include "engine/json/FieldTable.h"

namespace splurge {

class SaveManager;

// The player's totals over every game, stored as file "Statistics", key "Data" through the save
// manager. Members missing from a stored record keep their defaults.
class StatisticsData {
public:
    int64_t notesThrown = 0;      // banknotes thrown in all desk games
    double bestSurvivalTime = 0;  // longest shooting game survived, in seconds
    int32_t gamesPlayed = 0;      // desk and shooting games started
    int64_t kills = 0;            // enemies killed in all shooting games

    static const engine::FieldTable& Fields();

    // Read from the save manager; a fresh record when none is stored.
    static StatisticsData Load(SaveManager& save);
    void Save(SaveManager& save) const;
};

}  // namespace splurge
