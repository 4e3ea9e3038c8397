#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioObject.h"
#include "game/shoot/ExpConfig.h"
#include "game/shoot/LevelUpConfig.h"
#include "game/shoot/ShootValue.h"
#include "game/util/Callbacks.h"

namespace splurge {

class Behavior;
class Bullet;
class CommonUIItem;
class Enemy;
class GameContext;
class Money;

// What the scene gives the shooting mode's controller, which copies (Instantiate) take whole.
struct ShootModeSceneData {
    engine::Handle<engine::Transform>
        bulletShowObj;  // ammunition bar; its first child: a loading note's pose
    engine::Handle<engine::Text> bulletCountText;
    engine::Handle<engine::Transform> gunTrans;  // the gun's pivot, turned about the vertical axis
    AudioObject shootAudio;
    AudioObject emptyBullet;
    AudioObject hitAudio;
    AudioObject dieAudio;
    AudioObject loadingAudio;
    engine::Handle<engine::GameObject> shootUIGo;
    engine::Handle<Bullet> bulletPrefab;  // its pose is the muzzle's
    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::GameObject> inputPanel;
    AudioObject gbm;
    std::vector<engine::AnimationCurve> diffcultCurves;  // spawn weight of tier i by difficulty
    engine::AnimationCurve spawnEnemyRate;               // seconds to the next spawn by difficulty
    engine::AnimationCurve timeToDiffcult;               // difficulty by survival time
    engine::AnimationCurve diffcultToEnemyHpScale;       // health factor by difficulty
    engine::Handle<engine::Transform> creatPointMin;
    engine::Handle<engine::Transform> CreatPointMax;
    std::vector<engine::Handle<Enemy>> enemyPrefabs;
    engine::Handle<engine::Text> timeText;
    engine::Handle<engine::Transform> diePoint;
    engine::Handle<engine::GameObject> boomPrefab;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Image> expBar;
    std::vector<ExpConfig> expConfigs;  // ascending startLevel
    std::vector<LevelUpConfig> levelUpConfigs;
    AudioObject levelUpAudio;
    engine::Handle<engine::GameObject> levelUpPanel;
    std::vector<engine::Handle<CommonUIItem>> levelUpUIItems;
    engine::Handle<engine::GameObject> gameOverPanel;
    engine::Handle<engine::Text> scoreText;
    engine::Handle<engine::Text> bastScoreText;
    engine::Handle<engine::Image> teachImage;
    engine::Handle<engine::GameObject> teachPanel;
    engine::Handle<engine::Text> zidongAdTimeText;
    engine::Handle<Behavior> behavior;  // the desk toy's controller: its notes load the gun
};

// The survival shooter: notes loaded into the gun become ammunition, the held shoot button fires
// fans of bullets, enemies come along difficulty curves that rise with the time survived, kills give
// experience and level-ups, and an enemy past the death line ends the game.
class ShootMode final : public engine::ComponentT<ShootMode>, public ShootModeSceneData {
public:
    static constexpr float kAutoModeSeconds = 180;
    static constexpr float kLevelUpTapGuard = 1;  // real seconds in which the level-up panel takes no choice

    explicit ShootMode(GameContext& context) : context_(&context) {}
    ShootMode(const ShootMode& o) : ComponentT(o), ShootModeSceneData(o), context_(o.context_) {}
    ShootMode& operator=(const ShootMode&) = delete;

    std::unique_ptr<ShootValue> shootValue;
    float lastShootTime = 0;
    float maxAngle = 75;
    float bulletCount = 0;
    float currentDiffcult = 0;
    std::map<int, std::vector<engine::Handle<Enemy>>> diffcultToEnemy;
    float time = 0;
    float autoClickButtonTimer = 0;
    float autoLoadTimer = 0;
    float lastAutoLoadTime = 0;
    bool holdShooting = false;
    int nextLevelExp = 0;
    float exp = 0;
    int level = 1;
    float showLevelUpPanelTime = 0;
    float spawnEnemyTimer = 0;
    float nextSpawnEnemyTime = 0;
    std::vector<float> enemyWeight;
    std::vector<engine::Handle<Enemy>> enemys;
    bool isGameOver = false;
    float ziDongAdTime = 0;
    std::string zidongButtonTextOrg;
    // Raised when the mode has ended (EndGame): the mode selection follows.
    VoidNullFunction OnGameEnded;

    void StartGame();
    void EndGame();
    void Update() override;

    void Shoot();
    void ShootButtonDown() { holdShooting = true; }
    void ShootButtonUp() { holdShooting = false; }
    void AddBulletCount(int count);
    void OnDrageMoneyToGun(Money& money);
    void AutoLoad();
    void AutoClickButton();

    void SpawnEnemyUpdate();
    void SpawnEnemy();
    void CreatBoom(engine::Vector3 position);
    void EnemyEnterDiePoint();
    void GameOver();
    void OnClickAdRevirth();
    void OnClickZiDongAd();

    void ShowTeachPanel();
    void CloseTeachPanel();

    // What taking `offer` would change, "field: before → after" per field, from a preview of the
    // tunable values that is undone before the choice.
    std::string ChangeText(const LevelUpConfig& offer);
    void AddExp(int count);
    void RefreshNextLevelExp();
    void ShowLevelUpPanel();
    void CloseLevelUpPanel();
    // The row's offer, if the panel has been open for more than a second of real time.
    void ChooseLevelUp(LevelUpConfig& offer);
    // Orders the panel: 0 available, -100 locked, -1000 exhausted, -1100 exhausted and locked.
    static int OfferScore(const LevelUpConfig& offer, int level);
    static bool OfferAvailable(const LevelUpConfig& offer, int level) {
        return OfferScore(offer, level) == 0;
    }
    // The k-th bullet's turn in a fan: 0, +10, -20, +30, -40 ... degrees.
    static float FanAngle(int k);

    // Bullets in flight: fired and neither spent nor expired.
    int FlyingBullets() const;

    void OnCloned(const engine::CloneMap& map) override;

private:
    void StartIntro();
    void ParseOffers();
    void PressMoneyButton();
    void RecycleEnemies();
    // A tier the weights can choose; tiers without kinds are left out (logged once per game).
    int ChooseTier();

    GameContext* context_;
    std::vector<engine::Handle<Bullet>> bulletCopies;  // every copy made, flying, spent or pooled
    std::set<int> reportedEmptyTiers;
};

}  // namespace splurge
