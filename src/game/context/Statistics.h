#pragma once

#include "game/context/StatisticsData.h"

namespace splurge {

// The player's totals during a run: the modes count into them, and they are written when they
// changed since they were last written.
class Statistics {
public:
    StatisticsData data;

    void Load() { data = StatisticsData::Load(); }
    // Writes the totals when they changed since they were last written.
    void Save();

    // A desk game or a shooting game started (written at once).
    void CountGame();
    void CountNote();
    void CountKill();
    // A shooting game ended after `seconds` (written at once).
    void CountSurvival(float seconds);

private:
    bool changed = false;
};

}  // namespace splurge
