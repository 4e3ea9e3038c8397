#pragma once

#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/math/AnimationCurve.h"

namespace splurge {

class Enemy;
class PoolManager;
class ShootRun;

// What the scene gives the spawner, which copies (Instantiate) take whole.
struct EnemySpawnerSceneData {
    std::vector<engine::AnimationCurve> diffcultCurves;  // spawn weight of tier i by difficulty
    engine::AnimationCurve spawnEnemyRate;               // seconds to the next spawn by difficulty
    std::vector<engine::Handle<Enemy>> enemyPrefabs;     // every kind

    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"diffcultCurves", &EnemySpawnerSceneData::diffcultCurves},
                          engine::Member{"spawnEnemyRate", &EnemySpawnerSceneData::spawnEnemyRate},
                          engine::Member{"enemyPrefabs", &EnemySpawnerSceneData::enemyPrefabs}};
    }
};

// Brings the enemies of a shooting game: when the run's spawn timer is due, a kind of a tier drawn
// by the tiers' weights at the run's difficulty, from the pool. Keeps the enemies of the game.
class EnemySpawner final : public engine::ComponentT<EnemySpawner>, public EnemySpawnerSceneData {
public:
    using Definition = EnemySpawnerSceneData;
    static constexpr float kEarlyMove = 10;  // enemies of the first seconds start this much nearer
    static constexpr float kEarlySeconds = 2;

    EnemySpawner() = default;
    EnemySpawner(const EnemySpawner& o) : ComponentT(o), EnemySpawnerSceneData(o) {}

    std::map<int, std::vector<engine::Handle<Enemy>>> diffcultToEnemy;  // tier → kinds, built at start
    std::vector<float> enemyWeight;
    std::vector<engine::Handle<Enemy>> enemys;  // spawned in this game

    // A new game: the kinds sorted into their tiers, the enemies of the last game recycled.
    void StartGame();
    // Advances the run's spawn timer and spawns when it is due, from `pool`.
    void SpawnEnemyUpdate(ShootRun& run, float seconds, PoolManager* pool);
    void SpawnEnemy(const ShootRun& run, PoolManager* pool);
    // Sends every enemy of the game back to the pool.
    void RecycleEnemies();
    // Enemies of the game that are live (in the scene, not pooled), each counted once.
    int LiveEnemies() const;

private:
    // A tier the weights can choose; tiers without kinds are left out (logged once per game).
    int ChooseTier(float difficulty);

    std::set<int> reportedEmptyTiers;
};

}  // namespace splurge
