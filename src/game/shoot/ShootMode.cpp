#include "game/shoot/ShootMode.h"

#include <algorithm>
#include <span>

#include "engine/assets/Texture2D.h"
#include "engine/core/Clock.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/Format.h"
#include "engine/touch/TouchControls.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "game/flow/GameManager.h"
#include "game/flow/PauseMenu.h"
#include "game/flow/SelectMode.h"
#include "game/lang/MutilangManager.h"
#include "game/pool/AssetsManager.h"
#include "game/pool/PoolManager.h"
#include "game/scatter/Behavior.h"
#include "game/scatter/Hand.h"
#include "game/scatter/Money.h"
#include "game/services/ADManagerBase.h"
#include "game/shoot/Bullet.h"
#include "game/shoot/Enemy.h"
#include "game/shoot/ValueChangeText.h"
#include "game/ui/CommonUIItem.h"
#include "game/util/Expand.h"

namespace splurge {
namespace {

constexpr float kIntroSeconds = 0.5f;
constexpr const char* kAimPad = "Touchpad0";
constexpr float kAxisDegrees = 20;  // gun turn per unit of touchpad axis
constexpr float kFanStep = 10;      // degrees between neighbouring bullets of a fan
constexpr float kEarlyMove = 10;    // enemies of the first seconds start this much nearer
constexpr float kEarlySeconds = 2;
constexpr float kPressSeconds = 0.2f;  // the automatic money-button press holds this long
constexpr float kAutoModeLoadEvery = 0.25f;
constexpr float kLoadTurnSeconds = 0.2f;
constexpr float kLoadRiseSeconds = 0.2f;
constexpr float kLoadDropSeconds = 0.1f;
constexpr float kLoadAbove = 1.5f;  // the note hovers this far above the bar's top, in the bar's units
constexpr float kIndicatorWidth = 8;
constexpr float kIndicatorPerBullet = 8.0f / 20;
constexpr float kLevelUpGrowFrom = 0.3f;
constexpr float kLevelUpGrowSeconds = 0.5f;
constexpr engine::Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

engine::Time& Clock() {
    return engine::Time::Current();
}

void SetText(const engine::Handle<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

void ShootMode::StartGame() {
    GameManager* gm = GameManager::instance;
    gameObject().SetActive(true);
    if (gm && gm->behavior && gm->behavior->cameraAnim) gm->behavior->cameraAnim->Play("shootModCamera");
    StartIntro();

    shootValue = std::make_unique<ShootValue>();
    shootValue->levelUpConfigs = &levelUpConfigs;
    shootValue->Init();

    currentDiffcult = 0;
    bulletCount = 0;
    exp = 0;
    level = 1;
    RefreshNextLevelExp();
    AddExp(0);
    AddBulletCount(0);
    time = 0;
    isGameOver = false;
    if (zidongButtonTextOrg.empty() && zidongAdTimeText) zidongButtonTextOrg = zidongAdTimeText->text();

    ParseOffers();
    diffcultToEnemy.clear();
    for (const auto& prefab : enemyPrefabs)
        if (prefab) diffcultToEnemy[prefab->diffcult].push_back(prefab);
    reportedEmptyTiers.clear();
    RecycleEnemies();
    enemys.clear();

    Expand::SetRandomSeed(Expand::ToTimeStamp(engine::Clock::Current().Now()));
    Expand::SetRandomSeed2TrueRandom(Expand::ToTimeStamp(engine::Clock::Current().Now()));

    if (shootUIGo) shootUIGo->SetActive(true);
    if (gameOverPanel) gameOverPanel->SetActive(false);
    if (levelUpPanel) levelUpPanel->SetActive(false);

    engine::Handle<ShootMode> self(this);
    shootValue->OnValueRefreshEvent.Add([self] {
        if (self) self->AddBulletCount(0);
    });
    gbm.Play();
}

void ShootMode::StartIntro() {
    engine::Time::Current().SetTimeScale(0);
    engine::TweenManager& tweens = engine::TweenManager::Current();
    engine::Sequence intro = tweens.CreateSequence();
    intro.AppendInterval(kIntroSeconds);
    for (int i = 0; i < transform().childCount(); ++i) {
        engine::Transform& child = transform().GetChild(i);
        tweens.Kill(child, true);  // an unfinished intro ends at the children's own scales
        const engine::Vector3 own = child.localScale();
        child.SetLocalScale(engine::Vector3::zero());
        intro.Insert(0, engine::TransformTweens::Scale(child, own, kIntroSeconds).SetTarget(child));
    }
    engine::Handle<ShootMode> self(this);
    intro.SetRealtime().SetTarget(gameObject()).OnComplete([self] {
        if (!self) return;
        // A game paused during the opening stays paused under its menu, which resumes it.
        if (!(PauseMenu::instance && PauseMenu::instance->paused())) {
            engine::Time::Current().SetTimeScale(1);
            if (GameManager::instance) GameManager::instance->ChangeGameState(GameState::Gaming);
        }
        self->ShowTeachPanel();
    });
}

void ShootMode::ParseOffers() {
    for (auto it = levelUpConfigs.begin(); it != levelUpConfigs.end();) {
        it->currentCount = 0;
        if (!it->commands) {
            auto parsed = shootValue->GetValueCommadByString(it->valueChange);
            if (!parsed) {
                // A broken offer must not cost the player the whole mode: it is left out.
                engine::Log::Error("level-up offer \"" + it->desc + "\" left out: " + parsed.error());
                it = levelUpConfigs.erase(it);
                continue;
            }
            it->commands = std::move(*parsed);
        }
        ++it;
    }
}

void ShootMode::EndGame() {
    GameManager* gm = GameManager::instance;
    RecycleEnemies();
    Behavior* behavior = gm ? gm->behavior.get() : nullptr;
    if (behavior && behavior->cameraAnim) behavior->cameraAnim->Play("camera");
    gameObject().SetActive(false);
    if (shootUIGo) shootUIGo->SetActive(false);
    enemys.clear();
    gbm.Stop();
    if (behavior) {
        const std::vector<engine::Handle<Money>> notes = behavior->moneys;
        for (const auto& m : notes)
            if (m) m->DestroyMoney();
    }
    if (gm && gm->selectModePanel) gm->selectModePanel->Show();
}

void ShootMode::Update() {
    engine::Time& clock = Clock();
    const float dt = clock.deltaTime();
    if (gunTrans) {
        float angle = engine::TouchControls::GetAxes(kAimPad).x * kAxisDegrees + gunTrans->eulerAngles().y;
        if (angle > 180) angle -= 360;
        angle = std::clamp(angle, -maxAngle, maxAngle);
        gunTrans->SetRotation(engine::Quaternion::Euler(0, angle, 0));
    }
    if (holdShooting) Shoot();
    SpawnEnemyUpdate();

    time += dt;
    SetText(timeText, Expand::GetTime(static_cast<int>(time), false));

    const engine::Input& input = engine::Input::Current();
    // Space that pressed a control the keys focused was for that control.
    if (input.GetKeyDown(engine::KeyCode::Space) && !engine::UISystem::Current().submittedThisFrame())
        AutoLoad();
    if (input.GetKeyDown(engine::KeyCode::A)) PressMoneyButton();
    if (input.GetKeyDown(engine::KeyCode::S)) AddExp(10);

    if (shootValue && shootValue->autoClickButton) {
        autoClickButtonTimer += dt;
        if (autoClickButtonTimer > shootValue->autoClickButtonTime) {
            autoClickButtonTimer = 0;
            PressMoneyButton();
        }
    }
    if (shootValue && shootValue->autoLoad) {
        autoLoadTimer += dt;
        if (autoLoadTimer > shootValue->autoLoadTime) {
            autoLoadTimer = 0;
            AutoLoad();
        }
    }
    currentDiffcult = timeToDiffcult.Evaluate(time);

    if (ziDongAdTime > 0) {
        ziDongAdTime -= dt;
        SetText(zidongAdTimeText, Expand::GetTime(static_cast<int>(ziDongAdTime), false));
        if (ziDongAdTime <= 0) {
            SetText(zidongAdTimeText, zidongButtonTextOrg);
        } else if (shootValue && bulletCount <= shootValue->maxBullet - 1 &&
                   clock.time() - lastAutoLoadTime > kAutoModeLoadEvery) {
            lastAutoLoadTime = clock.time();
            PressMoneyButton();
            AutoLoad();
        }
    }
}

float ShootMode::FanAngle(int k) {
    if (k == 0) return 0;
    const float angle = kFanStep * static_cast<float>(k);
    return k % 2 == 1 ? angle : -angle;
}

void ShootMode::Shoot() {
    const float now = Clock().time();
    if (!shootValue || now - lastShootTime <= shootValue->shootRate) return;
    lastShootTime = now;
    if (bulletCount <= 0) {
        emptyBullet.Play();
        return;
    }
    if (anim) anim->Play("GunShoot", 0, 0);
    AddBulletCount(-1);

    GameManager* gm = GameManager::instance;
    if (gm && gm->poolManager && bulletPrefab) {
        const engine::Transform& muzzle = bulletPrefab->transform();
        for (int k = 0; static_cast<float>(k) < shootValue->bulletCount; ++k) {
            Bullet* bullet = gm->poolManager->GetGameObjectWithCompont(bulletPrefab, nullptr);
            if (!bullet) break;
            if (std::none_of(bulletCopies.begin(), bulletCopies.end(),
                             [&](const engine::Handle<Bullet>& b) { return b.id() == bullet->id(); }))
                bulletCopies.emplace_back(*bullet);
            bullet->transform().SetPositionAndRotation(muzzle.position(), muzzle.rotation());
            bullet->transform().Rotate({0, FanAngle(k), 0});
            bullet->transform().Rotate(
                {0, Expand::GetRandom(-shootValue->jingzun, shootValue->jingzun, true), 0});
            bullet->Init();
        }
    }
    shootAudio.speed = Expand::GetRandom(0.5f, 1.5f, true);
    shootAudio.Play();
}

int ShootMode::FlyingBullets() const {
    return static_cast<int>(std::count_if(bulletCopies.begin(), bulletCopies.end(), [](const auto& b) {
        return b && b->gameObject().activeInHierarchy() && !b->isDie;
    }));
}

void ShootMode::AddBulletCount(int count) {
    const float capacity = shootValue ? shootValue->maxBullet : 0;
    bulletCount = std::clamp(bulletCount + static_cast<float>(count), 0.0f, std::max(capacity, 0.0f));
    SetText(bulletCountText, engine::ToString(bulletCount) + "/" + engine::ToString(capacity));
    if (!bulletShowObj) return;
    bulletShowObj->gameObject().SetActive(bulletCount != 0);
    bulletShowObj->SetLocalScale({kIndicatorWidth, bulletCount * kIndicatorPerBullet, kIndicatorWidth});
}

void ShootMode::OnDrageMoneyToGun(Money& money) {
    if (!shootValue || bulletCount >= shootValue->maxBullet) return;
    GameManager* gm = GameManager::instance;
    if (gm && gm->behavior) gm->behavior->RemoveHandByMoney(money);
    if (money.rig) money.rig->SetIsKinematic(true);
    if (money.collider) money.collider->SetEnabled(false);

    engine::Transform& note = money.transform();
    if (bulletShowObj && bulletShowObj->childCount() > 0)
        engine::TransformTweens::Rotate(note, bulletShowObj->GetChild(0).rotation(), kLoadTurnSeconds)
            .SetTarget(money.gameObject());
    loadingAudio.Play();

    // The bar's units: a bar under a scaled parent keeps its top where its mesh ends.
    const float unit = bulletShowObj && bulletShowObj->parent() ? bulletShowObj->parent()->lossyScale().y : 1;
    const engine::Vector3 base = bulletShowObj ? bulletShowObj->position() : transform().position();
    const float height = bulletShowObj ? bulletShowObj->localScale().y : 0;
    const engine::Vector3 top = base + transform().up() * (height * unit);
    engine::Handle<ShootMode> self(this);
    engine::Handle<Money> loaded(money);
    engine::TweenManager::Current()
        .CreateSequence()
        .Append(engine::TransformTweens::Move(note, top + transform().up() * (kLoadAbove * unit),
                                              kLoadRiseSeconds))
        .Append(engine::TransformTweens::Move(note, top, kLoadDropSeconds))
        .SetTarget(money.gameObject())
        .OnComplete([self, loaded] {
            if (self && self->shootValue) self->AddBulletCount(self->shootValue->addBulletCount);
            if (loaded) loaded->DestroyMoney();
        });
}

void ShootMode::AutoLoad() {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->behavior) return;
    const std::vector<engine::Handle<Money>> notes = gm->behavior->moneys;
    for (const auto& m : notes) {
        if (!m || m->hand || !m->collider || !m->collider->enabled()) continue;
        OnDrageMoneyToGun(*m);
        return;
    }
}

void ShootMode::AutoClickButton() {
    PressMoneyButton();
}

void ShootMode::PressMoneyButton() {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->behavior) return;
    gm->behavior->ClickButton();
    engine::Handle<Behavior> behavior = gm->behavior;
    gm->Invoke(engine::WaitForSeconds{kPressSeconds}, [behavior] {
        if (behavior) behavior->ButtonUp();
    });
}

void ShootMode::SpawnEnemyUpdate() {
    spawnEnemyTimer += Clock().deltaTime();
    if (nextSpawnEnemyTime < spawnEnemyTimer) {
        spawnEnemyTimer = 0;
        nextSpawnEnemyTime = spawnEnemyRate.Evaluate(currentDiffcult);
        SpawnEnemy();
    }
}

int ShootMode::ChooseTier() {
    enemyWeight.clear();
    std::vector<int> withKinds;
    for (std::size_t i = 0; i < diffcultCurves.size(); ++i) {
        const int tier = static_cast<int>(i);
        float weight = diffcultCurves[i].Evaluate(currentDiffcult);
        auto kinds = diffcultToEnemy.find(tier);
        if (kinds == diffcultToEnemy.end() || kinds->second.empty()) {
            if (weight > 0 && reportedEmptyTiers.insert(tier).second)
                engine::Log::Error("enemy tier " + std::to_string(tier) +
                                   " has a spawn weight but no enemy kind; other tiers spawn instead");
            weight = 0;
        } else {
            withKinds.push_back(tier);
        }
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

void ShootMode::SpawnEnemy() {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->poolManager) return;
    const int tier = ChooseTier();
    if (tier < 0) return;
    engine::Handle<Enemy> prefab = Expand::GetRandom(diffcultToEnemy[tier], false);
    if (!prefab) return;
    engine::GameObject* copy = gm->poolManager->Get(engine::Handle<engine::GameObject>(prefab->gameObject()),
                                                    nullptr, engine::Vector3::zero());
    Enemy* enemy = copy ? copy->GetComponent<Enemy>() : nullptr;
    if (!enemy) return;
    enemy->Init(*prefab);
    enemys.emplace_back(*enemy);
    if (time < kEarlySeconds) enemy->transform().Translate({0, 0, -kEarlyMove});
}

void ShootMode::CreatBoom(engine::Vector3 position) {
    GameManager* gm = GameManager::instance;
    if (gm && gm->poolManager) gm->poolManager->Get(boomPrefab, nullptr, position + engine::Vector3::up());
}

void ShootMode::RecycleEnemies() {
    const std::vector<engine::Handle<Enemy>> listed = enemys;
    for (const auto& e : listed)
        if (e) e->DestroyEnemy();
}

void ShootMode::EnemyEnterDiePoint() {
    if (!isGameOver) engine::Log::Info("GameOver");
    GameOver();
}

void ShootMode::GameOver() {
    isGameOver = true;
    if (gameOverPanel) gameOverPanel->SetActive(true);
    if (GameManager::instance) GameManager::instance->ChangeGameState(GameState::Pause);
    engine::Prefs& prefs = engine::Prefs::Current();
    float best = prefs.GetFloat("baseScore", 0);
    if (best < time) {
        prefs.SetFloat("baseScore", time);
        prefs.Save();
        best = time;
    }
    if (GameManager::instance) GameManager::instance->CountSurvival(time);
    SetText(scoreText,
            MutilangManager::GetMuti("坚守时间") + " " + Expand::GetTime(static_cast<int>(time), false));
    SetText(bastScoreText,
            MutilangManager::GetMuti("历史最佳") + Expand::GetTime(static_cast<int>(best), false));
}

void ShootMode::OnClickAdRevirth() {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->adManager) return;
    engine::Handle<ShootMode> self(this);
    VideoAdCallBack done;
    done.Add([self](bool success) {
        if (!success || !self) return;
        self->isGameOver = false;
        if (self->gameOverPanel) self->gameOverPanel->SetActive(false);
        // A level-up that came during the game over still waits for its choice, which resumes play.
        const bool levelUpWaits = self->levelUpPanel && self->levelUpPanel->activeSelf();
        if (GameManager::instance && !levelUpWaits) GameManager::instance->ChangeGameState(GameState::Gaming);
        self->RecycleEnemies();
    });
    gm->adManager->PlayVideoAd(done, "");
}

void ShootMode::OnClickZiDongAd() {
    GameManager* gm = GameManager::instance;
    if (ziDongAdTime > 0 || !gm || !gm->adManager) return;
    engine::Handle<ShootMode> self(this);
    VideoAdCallBack done;
    done.Add([self](bool success) {
        if (success && self) self->ziDongAdTime += kAutoModeSeconds;
    });
    gm->adManager->PlayVideoAd(done, "");
}

std::string ShootMode::TeachPicture(const std::string& language) {
    // The picture's captions are Chinese; every other language has a picture of its own.
    return language == "cn" ? "Assets/Art/教学.png" : "Assets/Art/教学_" + language + ".png";
}

void ShootMode::ShowTeachPanel() {
    engine::Prefs& prefs = engine::Prefs::Current();
    if (prefs.GetInt("teach", 0) == 1) return;
    prefs.SetInt("teach", 1);
    prefs.Save();
    if (teachPanel) teachPanel->SetActive(true);
    if (GameManager::instance) GameManager::instance->ChangeGameState(GameState::Pause);
    engine::Handle<ShootMode> self(this);
    AssetsManager::LoadAssets<engine::Texture2D>(
        TeachPicture(MutilangManager::LanguageId()),
        [self](std::shared_ptr<engine::Texture2D> picture) {
            if (self && self->teachImage && self->teachPanel && self->teachPanel->activeSelf())
                self->teachImage->SetPicture(std::move(picture));
        },
        false);
}

void ShootMode::CloseTeachPanel() {
    if (GameManager::instance) GameManager::instance->ChangeGameState(GameState::Gaming);
    if (teachImage) teachImage->SetPicture(nullptr);
    if (teachPanel) teachPanel->SetActive(false);
}

void ShootMode::AddExp(int count) {
    exp += (shootValue ? shootValue->expMulti : 1) * static_cast<float>(count);
    if (exp >= static_cast<float>(nextLevelExp)) {
        exp -= static_cast<float>(nextLevelExp);
        level += 1;
        RefreshNextLevelExp();
        ShowLevelUpPanel();
    }
    SetText(levelText, "level." + std::to_string(level));
    if (expBar) expBar->SetFillAmount(nextLevelExp > 0 ? exp / static_cast<float>(nextLevelExp) : 0);
}

void ShootMode::RefreshNextLevelExp() {
    for (const ExpConfig& row : expConfigs) {
        if (row.startLevel >= level) break;
        nextLevelExp = row.exp;
    }
}

ShootMode* ShootMode::Current() {
    GameManager* gm = GameManager::instance;
    return gm ? gm->shootMode.get() : nullptr;
}

int ShootMode::OfferScore(const LevelUpConfig& offer, int level) {
    int score = offer.currentCount < offer.maxCount ? 0 : -1000;
    if (level < offer.unlockLevel) score -= 100;
    return score;
}

void ShootMode::ShowLevelUpPanel() {
    showLevelUpPanelTime = Clock().unscaledTime();
    levelUpAudio.Play();
    if (levelUpPanel) {
        engine::Transform& panel = levelUpPanel->transform();
        engine::TweenManager::Current().Kill(panel);
        levelUpPanel->SetActive(true);
        panel.SetLocalScale(engine::Vector3::one() * kLevelUpGrowFrom);
        engine::TransformTweens::Scale(panel, 1.0f, kLevelUpGrowSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetRealtime()
            .SetTarget(panel);
    }
    if (GameManager::instance) GameManager::instance->ChangeGameState(GameState::Pause);

    const int lvl = level;
    std::stable_sort(levelUpConfigs.begin(), levelUpConfigs.end(),
                     [lvl](const LevelUpConfig& a, const LevelUpConfig& b) {
                         return OfferScore(a, lvl) > OfferScore(b, lvl);
                     });
    bool anyAvailable = false;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < levelUpConfigs.size(); ++i) {
        CommonUIItem* row = Expand::GetOrCreatUIItem(levelUpUIItems, static_cast<int>(i));
        if (!row) break;
        shown = i + 1;
        const LevelUpConfig& offer = levelUpConfigs[i];
        row->gameObject().SetName("LevelUpItem" + std::to_string(i));
        row->gameObject().SetActive(true);
        if (row->texts.size() > 0 && row->texts[0])
            row->texts[0]->SetText(MutilangManager::GetMuti(offer.desc));
        if (row->texts.size() > 1 && row->texts[1])
            row->texts[1]->SetText(
                lvl < offer.unlockLevel
                    ? MutilangManager::GetMuti("{0}级解锁", {std::to_string(offer.unlockLevel)})
                    : MutilangManager::GetMuti("升级({0}/{1})", {std::to_string(offer.currentCount),
                                                                 std::to_string(offer.maxCount)}));
        if (row->texts.size() > 2 && row->texts[2]) row->texts[2]->SetText(ChangeText(offer));
        const bool available = OfferAvailable(offer, lvl);
        anyAvailable = anyAvailable || available;
        if (row->images.size() > 0 && row->images[0])
            row->images[0]->SetColor(available ? engine::Color::white() : kLockedTint);
        if (row->buttons.size() > 0 && row->buttons[0]) {
            engine::UIEvent<>& click = row->buttons[0]->onClick();
            click.RemoveAllListeners();
            if (available)
                click.AddListener(*this,
                                  [i](ShootMode& mode) { mode.ChooseLevelUp(mode.levelUpConfigs[i]); });
        }
    }
    for (std::size_t i = shown; i < levelUpUIItems.size(); ++i)
        if (levelUpUIItems[i]) levelUpUIItems[i]->gameObject().SetActive(false);
    if (!anyAvailable) CloseLevelUpPanel();
}

std::string ShootMode::ChangeText(const LevelUpConfig& offer) {
    if (!shootValue || !offer.commands) return "";
    auto preview = shootValue->PreviewChange(*offer.commands);
    if (!preview) {
        engine::Log::Error("level-up offer \"" + offer.desc + "\": " + preview.error());
        return "";
    }
    return ValueChangeText(*preview);
}

void ShootMode::ChooseLevelUp(LevelUpConfig& offer) {
    if (Clock().unscaledTime() - showLevelUpPanelTime <= kLevelUpTapGuard) return;
    offer.currentCount += 1;
    if (shootValue)
        if (engine::Status s = shootValue->RefreshValue(); !s) engine::Log::Error(s.error());
    CloseLevelUpPanel();
}

void ShootMode::CloseLevelUpPanel() {
    if (levelUpPanel) levelUpPanel->SetActive(false);
    if (GameManager::instance) GameManager::instance->ChangeGameState(GameState::Gaming);
}

void ShootMode::OnCloned(const engine::CloneMap& map) {
    map.Remap(bulletShowObj);
    map.Remap(bulletCountText);
    map.Remap(gunTrans);
    for (AudioObject* a :
         {&shootAudio, &emptyBullet, &hitAudio, &dieAudio, &loadingAudio, &gbm, &levelUpAudio})
        a->OnCloned(map);
    map.Remap(shootUIGo);
    map.Remap(bulletPrefab);
    map.Remap(anim);
    map.Remap(inputPanel);
    map.Remap(creatPointMin);
    map.Remap(CreatPointMax);
    map.RemapAll(enemyPrefabs);
    map.Remap(timeText);
    map.Remap(diePoint);
    map.Remap(boomPrefab);
    map.Remap(levelText);
    map.Remap(expBar);
    map.Remap(levelUpPanel);
    map.RemapAll(levelUpUIItems);
    map.Remap(gameOverPanel);
    map.Remap(scoreText);
    map.Remap(bastScoreText);
    map.Remap(teachImage);
    map.Remap(teachPanel);
    map.Remap(zidongAdTimeText);
}

}  // namespace splurge
