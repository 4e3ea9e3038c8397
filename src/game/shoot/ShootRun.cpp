/*
 * Keeps one game's counters in step with the caller's experience table and capacity, and tells
 * listeners through events, which Start raises as well so that displays reset.
 */
#include "game/shoot/ShootRun.h"

#include <algorithm>

namespace splurge {

void ShootRun::Start(const std::vector<ExpConfig>& expTable, float capacity) {
    currentDiffcult = 0;
    bulletCount = 0;
    exp = 0;
    level = 1;
    RefreshNextLevelExp(expTable);
    AddExp(0, expTable);
    AddBullets(0, capacity);
    time = 0;
}

void ShootRun::AddBullets(float count, float capacity) {
    bulletCapacity = capacity;
    // The inner max keeps clamp's upper bound from falling below 0, which would be undefined
    // behaviour.
    bulletCount = std::clamp(bulletCount + count, 0.0f, std::max(capacity, 0.0f));
    if (OnAmmunitionChanged.HasHandlers()) OnAmmunitionChanged.Raise();
}

void ShootRun::AddExp(float amount, const std::vector<ExpConfig>& expTable) {
    exp += amount;
    // One level at most per call, with the surplus carried over: 8 of 10 plus 5 gives a level and
    // leaves 3.
    if (exp >= static_cast<float>(nextLevelExp)) {
        exp -= static_cast<float>(nextLevelExp);
        level += 1;
        RefreshNextLevelExp(expTable);
        if (OnLevelUp.HasHandlers()) OnLevelUp.Raise();
    }
    if (OnExpChanged.HasHandlers()) OnExpChanged.Raise();
}

void ShootRun::RefreshNextLevelExp(const std::vector<ExpConfig>& expTable) {
    for (const ExpConfig& row : expTable) {
        if (row.startLevel >= level) break;
        nextLevelExp = row.exp;
    }
}

bool ShootRun::SpawnDue(float seconds) {
    spawnEnemyTimer += seconds;
    // Due only once the timer is strictly past the interval; the overshoot is dropped with the
    // reset.
    if (!(nextSpawnEnemyTime < spawnEnemyTimer)) return false;
    spawnEnemyTimer = 0;
    return true;
}

}  // namespace splurge
