#pragma once

#include "game/context/StatisticsData.h"

namespace splurge {

class SaveManager;

// The player's totals during a run: the modes count into them, and they are written when they
// changed since they were last written.
class Statistics {
public:
    explicit Statistics(SaveManager& save) : save_(save) {}

    StatisticsData data;

    void Load() { data = StatisticsData::Load(save_); }
    // Writes the totals when they changed since they were last written.
    void Save();

    // A desk game or a shooting game started (written at once).
    void CountGame();
    void CountNote();
    void CountKill();
    // A shooting game ended after `seconds` (written at once).
    void CountSurvival(float seconds);

private:
    SaveManager& save_;
    bool changed = false;
};

}  // namespace splurge
