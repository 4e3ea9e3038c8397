#pragma once

#include <vector>

#include "game/shoot/ExpConfig.h"
#include "game/util/Callbacks.h"

namespace splurge {

// One shooting game apart from its scene: the time survived, the ammunition, the experience and
// level, the difficulty and the spawn timer. Plain state that raises events; the gun, the level-up
// view and the spawner follow it.
class ShootRun {
public:
    float time = 0;  // survival time, seconds of game time
    float bulletCount = 0;
    float bulletCapacity = 0;  // the capacity the ammunition was last held to
    float currentDiffcult = 0;
    float exp = 0;  // towards the next level
    int level = 1;
    int nextLevelExp = 0;
    float spawnEnemyTimer = 0;
    float nextSpawnEnemyTime = 0;

    VoidNullFunction OnAmmunitionChanged;  // after every change of the ammunition
    VoidNullFunction OnLevelUp;            // a level reached, before OnExpChanged
    VoidNullFunction OnExpChanged;         // after every gain of experience

    // A fresh game: no ammunition, no experience, level 1, difficulty 0. The spawn timer carries on.
    void Start(const std::vector<ExpConfig>& expTable, float capacity);
    // Adds `count` bullets, held within 0 and `capacity`.
    void AddBullets(float count, float capacity);
    // Adds experience; reaching the next level's amount takes it off and raises the level.
    void AddExp(float amount, const std::vector<ExpConfig>& expTable);
    // The amount the current level needs: that of the last table row whose start level lies below
    // it (ascending rows); without one it stays as it was.
    void RefreshNextLevelExp(const std::vector<ExpConfig>& expTable);
    // Advances the spawn timer by `seconds`: true (and the timer back at 0) when an enemy is due.
    bool SpawnDue(float seconds);
};

}  // namespace splurge
