/*
 * Decides when an enemy appears and of which kind, and keeps handles to the ones spawned.
 * StartGame groups the prefabs by tier and has to run before spawning, because the tier draw looks
 * the kinds up in that map. SpawnEnemyUpdate asks the run whether a spawn is due and sets the next
 * interval; SpawnEnemy then draws a tier, a kind within it and a copy from the pool.
 */
#include "game/shoot/EnemySpawner.h"

#include <algorithm>
#include <span>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/pool/PoolManager.h"
#include "game/shoot/Enemy.h"
#include "game/shoot/ShootRun.h"
#include "game/util/Expand.h"

namespace splurge {

void EnemySpawner::StartGame() {
    diffcultToEnemy.clear();
    for (const auto& prefab : enemyPrefabs)
        if (prefab) diffcultToEnemy[prefab->diffcult].push_back(prefab);
    reportedEmptyTiers.clear();
    // Recycling comes before the clear, since it finds the enemies through this list.
    RecycleEnemies();
    enemys.clear();
}

void EnemySpawner::SpawnEnemyUpdate(ShootRun& run, float seconds, PoolManager* pool) {
    if (!run.SpawnDue(seconds)) return;
    // Set before the spawn is tried, so a try that finds no pool or no kind still waits for the
    // next interval.
    run.nextSpawnEnemyTime = spawnEnemyRate.Evaluate(run.currentDiffcult);
    SpawnEnemy(run, pool);
}

int EnemySpawner::ChooseTier(float difficulty) {
    enemyWeight.clear();
    std::vector<int> withKinds;
    for (std::size_t i = 0; i < diffcultCurves.size(); ++i) {
        const int tier = static_cast<int>(i);
        float weight = diffcultCurves[i].Evaluate(difficulty);
        auto kinds = diffcultToEnemy.find(tier);
        if (kinds == diffcultToEnemy.end() || kinds->second.empty()) {
            if (weight > 0 && reportedEmptyTiers.insert(tier).second)
                engine::Log::Error("enemy tier " + std::to_string(tier) +
                                   " has a spawn weight but no enemy kind; other tiers spawn instead");
            weight = 0;
        } else {
            withKinds.push_back(tier);
        }
        // One weight is pushed per curve, zero for a tier without kinds, so the index drawn below
        // is the tier number itself.
        enemyWeight.push_back(weight);
    }
    if (withKinds.empty()) {
        if (reportedEmptyTiers.insert(-1).second)
            engine::Log::Error("no enemy tier has a kind: nothing spawns");
        return -1;
    }
    const int tier = Expand::GetRandomByWeight(std::span<const float>(enemyWeight), false);
    if (std::find(withKinds.begin(), withKinds.end(), tier) != withKinds.end()) return tier;
    // Every weight was zero: the tiers that have kinds share the spawn.
    return withKinds[static_cast<std::size_t>(
        Expand::GetRandom(0, static_cast<int>(withKinds.size()), false))];
}

void EnemySpawner::SpawnEnemy(const ShootRun& run, PoolManager* pool) {
    if (!pool) return;
    const int tier = ChooseTier(run.currentDiffcult);
    if (tier < 0) return;
    engine::Handle<Enemy> prefab = Expand::GetRandom(diffcultToEnemy[tier], false);
    if (!prefab) return;
    engine::GameObject* copy =
        pool->Get(engine::Handle<engine::GameObject>(prefab->gameObject()), nullptr, engine::Vector3::zero());
    Enemy* enemy = copy ? copy->GetComponent<Enemy>() : nullptr;
    if (!enemy) return;
    enemy->Init(*prefab);
    // Earlier entries are not looked up, so an enemy that the pool hands out twice is listed
    // twice; LiveEnemies counts by id for that reason.
    enemys.emplace_back(*enemy);
    if (run.time < kEarlySeconds) enemy->transform().Translate({0, 0, -kEarlyMove});
}

void EnemySpawner::RecycleEnemies() {
    // Works on a copy, so the loop stays valid even if destroying an enemy changes the list.
    const std::vector<engine::Handle<Enemy>> listed = enemys;
    for (const auto& e : listed)
        if (e) e->DestroyEnemy();
}

int EnemySpawner::LiveEnemies() const {
    int live = 0;
    std::vector<engine::ObjectId> counted;
    for (const auto& e : enemys)
        if (e && e->gameObject().activeInHierarchy() &&
            std::find(counted.begin(), counted.end(), e.id()) == counted.end()) {
            counted.push_back(e.id());
            ++live;
        }
    return live;
}

}  // namespace splurge
