/*
 * Runs a shooting game from its intro to its end and ties the run's numbers to the gun, the
 * spawner, the level-up view and the banknotes. StartGame builds shootValue and starts the run,
 * Update then moves firing, spawning, the clock and the automatic timers on, and EndGame puts
 * enemies and notes away. Changes of ammunition, experience and level go through run, whose events
 * refresh the displays and open the level-up panel. Tween and advert callbacks can arrive after
 * the mode is gone, so they hold a handle to it and test that first.
 */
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
#include "game/context/GameContext.h"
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
constexpr float kAxisDegrees = 20;     // gun turn per unit of touchpad axis
constexpr float kFanStep = 10;         // degrees between neighbouring bullets of a fan
constexpr float kPressSeconds = 0.2f;  // the automatic money-button press holds this long
constexpr float kAutoModeLoadEvery = 0.25f;
constexpr float kLoadTurnSeconds = 0.2f;
constexpr float kLoadRiseSeconds = 0.2f;
constexpr float kLoadDropSeconds = 0.1f;
constexpr float kLoadAbove = 1.5f;  // the note hovers this far above the bar's top, in the bar's units

engine::Time& Clock() {
    return engine::Time::Current();
}

void SetText(const engine::Handle<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

ShootMode::ShootMode(GameContext& context) : context_(&context) {
    FollowRun();
}

// The copy takes the scene data and the context but starts with a run of its own. The run's
// handlers capture this, so they have to be bound anew to the copy.
ShootMode::ShootMode(const ShootMode& o) : ComponentT(o), ShootModeSceneData(o), context_(o.context_) {
    FollowRun();
}

void ShootMode::FollowRun() {
    run.OnAmmunitionChanged.Add([this] {
        if (gun) gun->ShowAmmunition(run);
    });
    run.OnLevelUp.Add([this] { ShowLevelUpPanel(); });
    run.OnExpChanged.Add([this] {
        if (levelUpView) levelUpView->ShowExp(run);
    });
}

void ShootMode::StartGame() {
    gameObject().SetActive(true);
    if (behavior && behavior->cameraAnim) behavior->cameraAnim->Play("shootModCamera");
    StartIntro();

    // Has to exist before run.Start, which is given its maxBullet, and before ParseOffers, which
    // parses through it.
    shootValue = std::make_unique<ShootValue>();
    shootValue->levelUpConfigs = &levelUpConfigs;
    shootValue->Init();

    run.Start(expConfigs, shootValue->maxBullet);
    isGameOver = false;
    // Keeps the button's own label, taken once before a countdown overwrites it; Update puts it
    // back when the automatic time runs out.
    if (zidongButtonTextOrg.empty() && zidongAdTimeText) zidongButtonTextOrg = zidongAdTimeText->text();

    ParseOffers();
    if (spawner) spawner->StartGame();

    Expand::SetRandomSeed(Expand::ToTimeStamp(engine::Clock::Current().Now()));
    Expand::SetRandomSeed2TrueRandom(Expand::ToTimeStamp(engine::Clock::Current().Now()));

    if (shootUIGo) shootUIGo->SetActive(true);
    if (gameOverPanel) gameOverPanel->SetActive(false);
    if (levelUpView) levelUpView->ClosePanel();

    engine::Handle<ShootMode> self(this);
    // Adding 0 loads nothing, but it hands the run the maxBullet that is valid after the refresh.
    shootValue->OnValueRefreshEvent.Add([self] {
        if (self) self->AddBulletCount(0);
    });
    gbm.Play();
}

void ShootMode::StartIntro() {
    // The game stands still during the intro, which is why the sequence below runs in real time;
    // at time scale 0 it would otherwise never complete and never set the scale back to 1.
    engine::Time::Current().SetTimeScale(0);
    engine::TweenManager& tweens = engine::TweenManager::Current();
    engine::Sequence intro = tweens.CreateSequence();
    // Keeps the sequence half a second long even without children. The growths are inserted at 0,
    // so they play side by side within it.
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
        if (!self->context_->pauseMenuOpen) {
            engine::Time::Current().SetTimeScale(1);
            self->context_->ChangeGameState(GameState::Gaming);
        }
        // Comes after the switch to Gaming, because on the first play it pauses the game again and
        // that state has to be the last one set.
        self->ShowTeachPanel();
    });
}

void ShootMode::ParseOffers() {
    for (auto it = levelUpConfigs.begin(); it != levelUpConfigs.end();) {
        it->currentCount = 0;
        // Parsed commands stay with the offer from game to game; only its count starts again at
        // zero.
        if (!it->commands) {
            auto parsed = shootValue->GetValueCommadByString(it->valueChange);
            if (!parsed) {
                // A broken offer must not cost the player the whole mode: it is left out.
                engine::Log::Error("level-up offer \"" + it->desc + "\" left out: " + parsed.error());
                // erase returns the offer after the removed one, so the loop goes on without the
                // increment, which would skip that offer.
                it = levelUpConfigs.erase(it);
                continue;
            }
            it->commands = std::move(*parsed);
        }
        ++it;
    }
}

void ShootMode::EndGame() {
    if (spawner) spawner->RecycleEnemies();
    if (behavior && behavior->cameraAnim) behavior->cameraAnim->Play("camera");
    gameObject().SetActive(false);
    if (shootUIGo) shootUIGo->SetActive(false);
    // Cleared only now, because RecycleEnemies above walks this list.
    if (spawner) spawner->enemys.clear();
    gbm.Stop();
    if (behavior) {
        // A copy, so that the loop does not depend on whether destroying a note changes the list.
        const std::vector<engine::Handle<Money>> notes = behavior->moneys;
        for (const auto& m : notes)
            if (m) m->DestroyMoney();
    }
    // Raised last, so handlers find the mode switched off and its enemies and notes already dealt
    // with.
    if (OnGameEnded.HasHandlers()) OnGameEnded.Raise();
}

void ShootMode::Update() {
    engine::Time& clock = Clock();
    const float dt = clock.deltaTime();
    if (gun) gun->Aim(engine::TouchControls::GetAxes(kAimPad).x * kAxisDegrees);
    // Shoot keeps to the fire rate itself, so it can be called in every frame the button is held.
    if (holdShooting) Shoot();
    SpawnEnemyUpdate();

    run.time += dt;
    SetText(timeText, Expand::GetTime(static_cast<int>(run.time), false));

    const engine::Input& input = engine::Input::Current();
    // Space that pressed a control the keys focused was for that control.
    if (input.GetKeyDown(engine::KeyCode::Space) && !engine::UISystem::Current().submittedThisFrame())
        AutoLoad();
    if (input.GetKeyDown(engine::KeyCode::A)) PressMoneyButton();
    if (input.GetKeyDown(engine::KeyCode::S)) AddExp(10);

    if (shootValue && shootValue->autoClickButton) {
        autoClickButtonTimer += dt;
        if (autoClickButtonTimer > shootValue->autoClickButtonTime) {
            // Set to zero rather than reduced by the period, so a long frame gives one press and
            // not a burst of them.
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
    // Evaluated after the spawn step above, so a spawn uses the difficulty worked out in the frame
    // before.
    run.currentDiffcult = timeToDiffcult.Evaluate(run.time);

    // While the automatic time lasts, a note is called for and one is loaded at most every quarter
    // second, as long as a whole bullet fits: with a capacity of 20, up to 19 loaded.
    if (ziDongAdTime > 0) {
        ziDongAdTime -= dt;
        SetText(zidongAdTimeText, Expand::GetTime(static_cast<int>(ziDongAdTime), false));
        if (ziDongAdTime <= 0) {
            // The frame in which the time runs out only restores the label and loads nothing.
            SetText(zidongAdTimeText, zidongButtonTextOrg);
        } else if (shootValue && run.bulletCount <= shootValue->maxBullet - 1 &&
                   clock.time() - lastAutoLoadTime > kAutoModeLoadEvery) {
            lastAutoLoadTime = clock.time();
            PressMoneyButton();
            AutoLoad();
        }
    }
}

// Bullet 0 flies straight; odd indexes turn one way and even ones the other, by an angle that
// grows with the index: 1 gives 10, 2 gives -20, 3 gives 30.
float ShootMode::FanAngle(int k) {
    if (k == 0) return 0;
    const float angle = kFanStep * static_cast<float>(k);
    return k % 2 == 1 ? angle : -angle;
}

void ShootMode::Shoot() {
    const float now = Clock().time();
    if (!shootValue || now - lastShootTime <= shootValue->shootRate) return;
    // Stamped before the ammunition check, so the empty sound of a held button keeps to the fire
    // rate too.
    lastShootTime = now;
    if (run.bulletCount <= 0) {
        emptyBullet.Play();
        return;
    }
    if (gun) gun->Recoil();
    // A shot costs one bullet, however many the fan below sends out.
    AddBulletCount(-1);

    PoolManager* pool = context_->poolManager.get();
    if (pool && bulletPrefab) {
        // The prefab's own position and rotation serve as the muzzle, so moving the prefab moves
        // the point where bullets start.
        const engine::Transform& muzzle = bulletPrefab->transform();
        // A fractional count rounds up: 2.5 fires k = 0, 1 and 2.
        for (int k = 0; static_cast<float>(k) < shootValue->bulletCount; ++k) {
            Bullet* bullet = pool->GetGameObjectWithCompont(bulletPrefab, nullptr);
            if (!bullet) break;
            // The pool can hand out a bullet that is already listed; comparing ids keeps one entry
            // per copy, so FlyingBullets does not count it twice.
            if (std::none_of(bulletCopies.begin(), bulletCopies.end(),
                             [&](const engine::Handle<Bullet>& b) { return b.id() == bullet->id(); }))
                bulletCopies.emplace_back(*bullet);
            // The full pose is set first, because a pooled bullet may still have that of its last
            // flight; the fan angle and the random spread then turn it from there.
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

// Counts the listed bullets that still exist, are active in the scene and are not marked isDie, so
// copies lying inactive drop out.
int ShootMode::FlyingBullets() const {
    return static_cast<int>(std::count_if(bulletCopies.begin(), bulletCopies.end(), [](const auto& b) {
        return b && b->gameObject().activeInHierarchy() && !b->isDie;
    }));
}

// Gives the run the current capacity with each change, or 0 while there is no shootValue. A
// negative count takes bullets out, as Shoot does with -1.
void ShootMode::AddBulletCount(int count) {
    run.AddBullets(static_cast<float>(count), shootValue ? shootValue->maxBullet : 0);
}

void ShootMode::OnDrageMoneyToGun(Money& money) {
    if (!shootValue || run.bulletCount >= shootValue->maxBullet) return;
    if (behavior) behavior->RemoveHandByMoney(money);
    // From here the tweens alone move the note. With its collider off it also leaves the load zone
    // and is passed over by AutoLoad, so it is not loaded twice during its 0.3 seconds of flight.
    if (money.rig) money.rig->SetIsKinematic(true);
    if (money.collider) money.collider->SetEnabled(false);

    engine::Transform& note = money.transform();
    const engine::Transform* bulletShowObj = gun ? gun->bulletShowObj.get() : nullptr;
    if (bulletShowObj && bulletShowObj->childCount() > 0)
        engine::TransformTweens::Rotate(note, bulletShowObj->GetChild(0).rotation(), kLoadTurnSeconds)
            .SetTarget(money.gameObject());
    loadingAudio.Play();

    // The bar's units: a bar under a scaled parent keeps its top where its mesh ends.
    const float unit = bulletShowObj && bulletShowObj->parent() ? bulletShowObj->parent()->lossyScale().y : 1;
    const engine::Vector3 base = bulletShowObj ? bulletShowObj->position() : transform().position();
    const float height = bulletShowObj ? bulletShowObj->localScale().y : 0;
    // With 20 bullets the bar's local height is 8; under a parent scaled to 0.5 its top lies 4
    // above the base, and the note hovers 0.75 above that.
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
            // The bullets count from the landing on, so the room check at the top does not include
            // notes still in flight.
            if (self && self->shootValue) self->AddBulletCount(self->shootValue->addBulletCount);
            if (loaded) loaded->DestroyMoney();
        });
}

void ShootMode::AutoLoad() {
    if (!behavior) return;
    const std::vector<engine::Handle<Money>> notes = behavior->moneys;
    for (const auto& m : notes) {
        // Passes over notes in a hand and notes whose collider is off, such as one already on its
        // way into the gun. The first note left is loaded, one per call.
        if (!m || m->hand || !m->collider || !m->collider->enabled()) continue;
        OnDrageMoneyToGun(*m);
        return;
    }
}

void ShootMode::PressMoneyButton() {
    if (!behavior) return;
    behavior->ClickButton();
    // The release follows 0.2 seconds later through a handle, since the button's owner may be gone
    // by then.
    context_->Invoke(engine::WaitForSeconds{kPressSeconds}, [button = behavior] {
        if (button) button->ButtonUp();
    });
}

void ShootMode::SpawnEnemyUpdate() {
    if (spawner) spawner->SpawnEnemyUpdate(run, Clock().deltaTime(), context_->poolManager.get());
}

void ShootMode::SpawnEnemy() {
    if (spawner) spawner->SpawnEnemy(run, context_->poolManager.get());
}

void ShootMode::CreatBoom(engine::Vector3 position) {
    if (PoolManager* pool = context_->poolManager.get())
        pool->Get(boomPrefab, nullptr, position + engine::Vector3::up());
}

void ShootMode::EnemyEnterDiePoint() {
    if (!isGameOver) engine::Log::Info("GameOver");
    GameOver();
}

void ShootMode::GameOver() {
    isGameOver = true;
    if (gameOverPanel) gameOverPanel->SetActive(true);
    context_->ChangeGameState(GameState::Pause);
    const float time = run.time;
    engine::Prefs& prefs = engine::Prefs::Current();
    float best = prefs.GetFloat("baseScore", 0);
    // Only a longer time replaces the record: with 90 stored, 120 is saved and shown as the best,
    // while 60 leaves 90 in place.
    if (best < time) {
        prefs.SetFloat("baseScore", time);
        prefs.Save();
        best = time;
    }
    context_->statistics.CountSurvival(time);
    SetText(scoreText,
            context_->lang->GetMuti("坚守时间") + " " + Expand::GetTime(static_cast<int>(time), false));
    SetText(bastScoreText,
            context_->lang->GetMuti("历史最佳") + Expand::GetTime(static_cast<int>(best), false));
}

void ShootMode::OnClickAdRevirth() {
    ADManagerBase* ads = context_->adManager.get();
    if (!ads) return;
    engine::Handle<ShootMode> self(this);
    VideoAdCallBack done;
    done.Add([self](bool success) {
        // An advert that fails leaves the game over as it was.
        if (!success || !self) return;
        self->isGameOver = false;
        if (self->gameOverPanel) self->gameOverPanel->SetActive(false);
        // A level-up that came during the game over still waits for its choice, which resumes play.
        const LevelUpView* levelUp = self->levelUpView.get();
        const bool levelUpWaits = levelUp && levelUp->levelUpPanel && levelUp->levelUpPanel->activeSelf();
        if (!levelUpWaits) self->context_->ChangeGameState(GameState::Gaming);
        // The field is emptied, but time, level and ammunition go on from where the run stood.
        if (self->spawner) self->spawner->RecycleEnemies();
    });
    ads->PlayVideoAd(done, "");
}

void ShootMode::OnClickZiDongAd() {
    ADManagerBase* ads = context_->adManager.get();
    // One grant at a time: a click during the countdown is ignored.
    if (ziDongAdTime > 0 || !ads) return;
    engine::Handle<ShootMode> self(this);
    VideoAdCallBack done;
    done.Add([self](bool success) {
        if (success && self) self->ziDongAdTime += kAutoModeSeconds;
    });
    ads->PlayVideoAd(done, "");
}

void ShootMode::ShowTeachPanel() {
    engine::Prefs& prefs = engine::Prefs::Current();
    if (prefs.GetInt("teach", 0) == 1) return;
    // Saved before the panel opens, so the panel is not shown again even if the player quits with
    // it open.
    prefs.SetInt("teach", 1);
    prefs.Save();
    if (teachPanel) teachPanel->SetActive(true);
    context_->ChangeGameState(GameState::Pause);
    engine::Handle<ShootMode> self(this);
    const std::pair<engine::Handle<engine::Image>, const char*> pictures[] = {
        {teachImage, "Assets/Art/教学.png"}, {teachImageEn, "Assets/Art/教学_en.png"}};
    for (const auto& [image, address] : pictures) {
        // Only a picture that is on show gets loaded. The panel has to be active before this test,
        // as an image below an inactive parent does not count as active.
        if (!image || !image->gameObject().activeInHierarchy()) continue;
        context_->assets->LoadAssets<engine::Texture2D>(
            address,
            [self, image = image](std::shared_ptr<engine::Texture2D> picture) {
                // The picture may arrive after CloseTeachPanel has emptied the images; a late one
                // is dropped instead of being put back.
                if (self && image && self->teachPanel && self->teachPanel->activeSelf())
                    image->SetPicture(std::move(picture));
            },
            false);
    }
}

void ShootMode::CloseTeachPanel() {
    context_->ChangeGameState(GameState::Gaming);
    for (const engine::Handle<engine::Image>& image : {teachImage, teachImageEn})
        if (image) image->SetPicture(nullptr);
    if (teachPanel) teachPanel->SetActive(false);
}

void ShootMode::AddExp(int count) {
    // A count of 10 at a multiplier of 1.5 gives 15; without a shootValue the count passes
    // unchanged.
    run.AddExp((shootValue ? shootValue->expMulti : 1) * static_cast<float>(count), expConfigs);
}

void ShootMode::RefreshNextLevelExp() {
    run.RefreshNextLevelExp(expConfigs);
}

void ShootMode::ShowLevelUpPanel() {
    if (levelUpView) levelUpView->OpenPanel();
    context_->ChangeGameState(GameState::Pause);

    const int level = run.level;
    // Available offers come first, then locked, then exhausted ones, and equals keep their order.
    // The sort has to precede ShowOffers: the listeners keep an index into this order, so
    // reordering the list while the panel is open would make a click take another offer.
    std::stable_sort(
        levelUpConfigs.begin(), levelUpConfigs.end(),
        [level](const LevelUpConfig& a, const LevelUpConfig& b) { return a.Score(level) > b.Score(level); });
    const bool anyAvailable =
        levelUpView &&
        levelUpView->ShowOffers(
            levelUpConfigs, level, [this](const LevelUpConfig& offer) { return ChangeText(offer); },
            [this](engine::UIEvent<>& click, std::size_t i) {
                click.AddListener(*this,
                                  [i](ShootMode& mode) { mode.ChooseLevelUp(mode.levelUpConfigs[i]); });
            });
    // With nothing to take, no click could close the panel, so it closes at once and play resumes.
    // A missing view ends here too.
    if (!anyAvailable) CloseLevelUpPanel();
}

std::string ShootMode::ChangeText(const LevelUpConfig& offer) {
    if (!shootValue || !offer.commands) return "";
    auto preview = shootValue->PreviewChange(*offer.commands);
    // An offer whose preview fails keeps its row, with an empty change text.
    if (!preview) {
        engine::Log::Error("level-up offer \"" + offer.desc + "\": " + preview.error());
        return "";
    }
    return ValueChangeText(*context_->lang, *preview);
}

void ShootMode::ChooseLevelUp(LevelUpConfig& offer) {
    // A tap in the first second, perhaps meant for the fire button, is ignored and the panel stays
    // open.
    if (levelUpView && !levelUpView->TakesChoice()) return;
    // shootValue points at this list of offers, so the new count has to be in place before its
    // values are refreshed.
    offer.currentCount += 1;
    if (shootValue)
        if (engine::Status s = shootValue->RefreshValue(); !s) engine::Log::Error(s.error());
    CloseLevelUpPanel();
}

void ShootMode::CloseLevelUpPanel() {
    if (levelUpView) levelUpView->ClosePanel();
    context_->ChangeGameState(GameState::Gaming);
}

}  // namespace splurge
