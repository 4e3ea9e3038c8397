#pragma once

#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/shoot/ExpConfig.h"
#include "game/shoot/LevelUpConfig.h"

namespace splurge {

// One enemy kind: its numbers and the look of its zombie figure.
struct EnemyKindData {
    std::string name = "Zombie";
    int defaultHp = 2;
    float speed = 1;
    int diffcult = 0;
    float spawnPostionAddtive = 0;
    float size = 1;  // the figure's scale: 1 is 2.2 units tall
    engine::Color skin{0.45f, 0.62f, 0.38f, 1};
    engine::Color shirt{0.35f, 0.3f, 0.45f, 1};
    engine::Color trousers{0.25f, 0.22f, 0.2f, 1};
    float walkCycle = 0.9f;  // seconds per two steps
};

// The shooting mode's scene, read from assets/data/shoot.json. Members the file lacks, or gives in
// the wrong form, keep these values (logged), so that the game still starts.
struct ShootData {
    int enemyLayer = 7;
    int bulletLayer = 10;
    int boomLayer = 11;

    engine::Vector3 creatPointMin{-6, 0, 32};
    engine::Vector3 creatPointMax{6, 0, 32};
    engine::Vector3 diePoint{0, 0, 2.2f};
    float fieldWidth = 20;
    float fieldLength = 45;

    engine::Vector3 cameraOffset{0, 1, -1};  // the camera's place in its rig during the mode
    engine::Vector3 cameraTurn{-18, 0, 0};   // and its turn, in degrees

    engine::Vector3 gunPivot{0, 0, 1.25f};
    engine::Vector3 muzzle{0, 0.3f, 0.75f};  // in the pivot's space
    engine::Vector3 loadCentre{1.7f, 0.45f, -0.4f};
    engine::Vector3 loadSize{1.1f, 3, 1.1f};
    engine::Vector3 indicator{0.55f, 0, 1.25f};

    float bulletRadius = 0.3f;
    float boomRadius = 1;
    float boomScale = 3;

    std::vector<engine::AnimationCurve> diffcultCurves;
    engine::AnimationCurve spawnEnemyRate;
    engine::AnimationCurve timeToDiffcult;
    engine::AnimationCurve diffcultToEnemyHpScale;

    std::vector<EnemyKindData> enemies;
    std::vector<ExpConfig> expConfigs;
    std::vector<LevelUpConfig> levelUpConfigs;
};

// Reads the shooting data; problems are logged and leave the values above in place. Without usable
// lists of enemies, curves, experience rows or offers a small built-in set keeps the mode playable.
ShootData LoadShootData(const std::string& assetsDir);

}  // namespace splurge
