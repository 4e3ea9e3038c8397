#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioObject.h"
#include "game/shoot/EnemySpawner.h"
#include "game/shoot/ExpConfig.h"
#include "game/shoot/Gun.h"
#include "game/shoot/LevelUpConfig.h"
#include "game/shoot/LevelUpView.h"
#include "game/shoot/ShootRun.h"
#include "game/shoot/ShootValue.h"
#include "game/util/Callbacks.h"

namespace splurge {

class Behavior;
class Bullet;
class GameContext;
class Money;

// What the scene gives the shooting mode's controller, which copies (Instantiate) take whole.
struct ShootModeSceneData {
    engine::Handle<Gun> gun;  // on the gun's pivot: aim, recoil and the ammunition shown
    AudioObject shootAudio;
    AudioObject emptyBullet;
    AudioObject hitAudio;
    AudioObject dieAudio;
    AudioObject loadingAudio;
    engine::Handle<engine::GameObject> shootUIGo;
    engine::Handle<Bullet> bulletPrefab;  // its pose is the muzzle's
    engine::Handle<engine::GameObject> inputPanel;
    AudioObject gbm;
    engine::AnimationCurve timeToDiffcult;          // difficulty by survival time
    engine::AnimationCurve diffcultToEnemyHpScale;  // health factor by difficulty
    engine::Handle<EnemySpawner> spawner;           // the enemy kinds and tiers, and the enemies of a game
    engine::Handle<engine::Transform> creatPointMin;
    engine::Handle<engine::Transform> CreatPointMax;
    engine::Handle<engine::Text> timeText;
    engine::Handle<engine::Transform> diePoint;
    engine::Handle<engine::GameObject> boomPrefab;
    engine::Handle<LevelUpView> levelUpView;  // the level, the experience bar and the level-up panel
    std::vector<ExpConfig> expConfigs;        // ascending startLevel
    std::vector<LevelUpConfig> levelUpConfigs;
    engine::Handle<engine::GameObject> gameOverPanel;
    engine::Handle<engine::Text> scoreText;
    engine::Handle<engine::Text> bastScoreText;
    engine::Handle<engine::Image> teachImage;    // the Chinese picture
    engine::Handle<engine::Image> teachImageEn;  // the English one; the panel shows one of them
    engine::Handle<engine::GameObject> teachPanel;
    engine::Handle<engine::Text> zidongAdTimeText;
    engine::Handle<Behavior> behavior;  // the desk toy's controller: its notes load the gun

    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{
            engine::Member{"gun", &ShootModeSceneData::gun},
            engine::Member{"shootAudio", &ShootModeSceneData::shootAudio},
            engine::Member{"emptyBullet", &ShootModeSceneData::emptyBullet},
            engine::Member{"hitAudio", &ShootModeSceneData::hitAudio},
            engine::Member{"dieAudio", &ShootModeSceneData::dieAudio},
            engine::Member{"loadingAudio", &ShootModeSceneData::loadingAudio},
            engine::Member{"shootUIGo", &ShootModeSceneData::shootUIGo},
            engine::Member{"bulletPrefab", &ShootModeSceneData::bulletPrefab},
            engine::Member{"inputPanel", &ShootModeSceneData::inputPanel},
            engine::Member{"gbm", &ShootModeSceneData::gbm},
            engine::Member{"timeToDiffcult", &ShootModeSceneData::timeToDiffcult},
            engine::Member{"diffcultToEnemyHpScale", &ShootModeSceneData::diffcultToEnemyHpScale},
            engine::Member{"spawner", &ShootModeSceneData::spawner},
            engine::Member{"creatPointMin", &ShootModeSceneData::creatPointMin},
            engine::Member{"CreatPointMax", &ShootModeSceneData::CreatPointMax},
            engine::Member{"timeText", &ShootModeSceneData::timeText},
            engine::Member{"diePoint", &ShootModeSceneData::diePoint},
            engine::Member{"boomPrefab", &ShootModeSceneData::boomPrefab},
            engine::Member{"levelUpView", &ShootModeSceneData::levelUpView},
            engine::Member{"expConfigs", &ShootModeSceneData::expConfigs},
            engine::Member{"levelUpConfigs", &ShootModeSceneData::levelUpConfigs},
            engine::Member{"gameOverPanel", &ShootModeSceneData::gameOverPanel},
            engine::Member{"scoreText", &ShootModeSceneData::scoreText},
            engine::Member{"bastScoreText", &ShootModeSceneData::bastScoreText},
            engine::Member{"teachImage", &ShootModeSceneData::teachImage},
            engine::Member{"teachImageEn", &ShootModeSceneData::teachImageEn},
            engine::Member{"teachPanel", &ShootModeSceneData::teachPanel},
            engine::Member{"zidongAdTimeText", &ShootModeSceneData::zidongAdTimeText},
            engine::Member{"behavior", &ShootModeSceneData::behavior}};
    }
};

// The survival shooter: notes loaded into the gun become ammunition, the held shoot button fires
// fans of bullets, enemies come along difficulty curves that rise with the time survived, kills give
// experience and level-ups, and an enemy past the death line ends the game. The game's numbers are
// its run; the gun, the spawner and the level-up view show and act on them.
class ShootMode final : public engine::ComponentT<ShootMode>, public ShootModeSceneData {
public:
    using Definition = ShootModeSceneData;
    static constexpr float kAutoModeSeconds = 180;

    explicit ShootMode(GameContext& context);
    ShootMode(const ShootMode& o);
    ShootMode& operator=(const ShootMode&) = delete;

    ShootRun run;  // a copy starts a run of its own
    std::unique_ptr<ShootValue> shootValue;
    float lastShootTime = 0;
    float autoClickButtonTimer = 0;
    float autoLoadTimer = 0;
    float lastAutoLoadTime = 0;
    bool holdShooting = false;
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
    // Adds bullets to the run, within the capacity of the values in force.
    void AddBulletCount(int count);
    void OnDrageMoneyToGun(Money& money);
    void AutoLoad();

    void SpawnEnemyUpdate();
    void SpawnEnemy();
    void CreatBoom(engine::Vector3 position);
    void EnemyEnterDiePoint();
    void GameOver();
    void OnClickAdRevirth();
    void OnClickZiDongAd();

    // Shows the teaching panel once per installation and loads the picture of the panel's image
    // that its language choice shows.
    void ShowTeachPanel();
    void CloseTeachPanel();

    // What taking `offer` would change, "field: before → after" per field, from a preview of the
    // tunable values that is undone before the choice.
    std::string ChangeText(const LevelUpConfig& offer);
    // Adds `count` × the experience factor in force to the run.
    void AddExp(int count);
    void RefreshNextLevelExp();
    void ShowLevelUpPanel();
    void CloseLevelUpPanel();
    // The row's offer, if the panel has been open for more than a second of real time.
    void ChooseLevelUp(LevelUpConfig& offer);
    // The k-th bullet's turn in a fan: 0, +10, -20, +30, -40 ... degrees.
    static float FanAngle(int k);

    // Bullets in flight: fired and neither spent nor expired.
    int FlyingBullets() const;

private:
    // The run's events drive the gun's and the level-up view's displays and the level-up panel.
    void FollowRun();
    void StartIntro();
    void ParseOffers();
    void PressMoneyButton();

    GameContext* context_;
    std::vector<engine::Handle<Bullet>> bulletCopies;  // every copy made, flying, spent or pooled
};

}  // namespace splurge
