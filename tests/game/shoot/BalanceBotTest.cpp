#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/touch/TouchButton.h"
#include "engine/touch/TouchControls.h"
#include "engine/touch/Touchpad.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/flow/SelectMode.h"
#include "game/scatter/Behavior.h"
#include "game/shoot/Enemy.h"
#include "game/shoot/ShootMode.h"
#include "support/GameFixture.h"

// Bots that play whole shooting games with the data in assets/data, through the controls a player
// uses: the A key throws a note, Space loads one, a finger on the touchpad turns the gun at a human
// pace, a second finger holds the fire button. They hold the game's balance: standing still loses
// within three minutes, a player who loads and fires has an easy first minute, gets the first
// level-up soon and lasts several minutes.
namespace splurge {
namespace {

// Frames of 1/30 s keep a game of minutes fast and still let bullets meet every enemy kind: a
// bullet moves less in a frame than the overlap of its trigger with the slimmest enemy.
constexpr double kStep = 1.0 / 30;
// The game seeds its random streams from the clock: a fixed start makes every game the same.
constexpr double kClockStart = 1767225600;
constexpr float kTurnDegreesPerSecond = 200;  // a finger flicking across the pad
constexpr float kPadLeash = 150;              // pixels from the pad's centre before the finger is put back
constexpr float kThrowEvery = 0.5f;           // seconds between taps of the A key
constexpr float kLoadEvery = 0.3f;            // seconds between taps of Space
constexpr int kNotesOnDesk = 3;               // more are not thrown while these lie unloaded
constexpr int kAimFinger = 0, kFireFinger = 1;
constexpr float kDegrees = 57.2957795f;

// The offers in the order a player who knows the game takes them.
const char* const kPreferred[] = {"子弹伤害+1",   "每次多射一发", "射速提高25%",    "每张钞票多装2发",
                                  "自动装弹",     "弹夹容量+5",   "子弹穿透+1",     "击杀有20%几率爆炸",
                                  "散布减半",     "子弹更快更远", "每12秒自动撒钱", "自动撒钱更快",
                                  "击退距离+0.5", "经验获取+50%"};

struct GameResult {
    float survived = 0;
    bool over = false;
    int level = 1;
    int startExpNeeded = 0;         // experience level 1 needs
    float firstLevelUp = -1;        // survival time of the first level-up, -1 without one
    float nearestInMinute1 = 1e9f;  // least distance of a live enemy to the death line in the first minute
};

class BalanceBotTest : public testing::GameFixture {
protected:
    ShootMode& mode() { return *gm().shootMode; }
    engine::Input& input() { return engine->input(); }
    void Frame() { engine->RunFrame(kStep); }

    // Enters the shooting mode, past the intro and the teaching panel.
    void Enter() {
        engine->SetClock(std::make_unique<engine::SimulatedClock>(
            kClockStart, [e = engine.get()] { return e->time().realtimeSinceStartup(); }));
        Seconds(3);
        gm().selectModePanel->Select(2);
        Seconds(0.6);
        mode().CloseTeachPanel();
    }

    // Plays until the game is over or `limit` seconds are survived.
    GameResult Play(bool shoots, float limit) {
        Enter();
        GameResult r;
        r.startExpNeeded = mode().run.nextLevelExp;
        const float dieZ = mode().diePoint->position().z;
        float throwTimer = 0, loadTimer = 0;
        while (!mode().isGameOver && mode().run.time < limit) {
            if (mode().levelUpView->levelUpPanel->activeInHierarchy()) {
                if (r.firstLevelUp < 0) r.firstLevelUp = mode().run.time;
                TakeOffer();
                Frame();
                continue;
            }
            const Enemy* target = Nearest();
            if (target && mode().run.time < 60)
                r.nearestInMinute1 = std::min(r.nearestInMinute1, target->transform().position().z - dieZ);
            if (shoots) {
                throwTimer += static_cast<float>(kStep);
                loadTimer += static_cast<float>(kStep);
                if (throwTimer > kThrowEvery &&
                    static_cast<int>(gm().behavior->moneys.size()) < kNotesOnDesk) {
                    throwTimer = 0;
                    Key(engine::KeyCode::A);
                }
                if (loadTimer > kLoadEvery && mode().run.bulletCount < mode().shootValue->maxBullet) {
                    loadTimer = 0;
                    Key(engine::KeyCode::Space);
                }
                Aim(target);
                HoldFire(target != nullptr);
            }
            Frame();
        }
        r.survived = mode().run.time;
        r.over = mode().isGameOver;
        r.level = mode().run.level;
        return r;
    }

private:
    // The live enemy nearest to the death line.
    const Enemy* Nearest() {
        const Enemy* nearest = nullptr;
        for (const auto& e : mode().spawner->enemys)
            if (e && e->gameObject().activeInHierarchy() && !e->isDie &&
                (!nearest || e->transform().position().z < nearest->transform().position().z))
                nearest = e.get();
        return nearest;
    }

    void Key(engine::KeyCode key) {
        input().QueueKey(key, true);
        Frame();
        input().QueueKey(key, false);
    }

    // Turns the gun towards the target by dragging finger 0 along the touchpad, as fast as a finger
    // does; a finger that has wandered off is lifted and put back on the pad's centre.
    void Aim(const Enemy* target) {
        engine::Touchpad& pad = *engine::TouchControls::FindTouchpad("Touchpad0");
        const engine::Vector2 centre = engine::UISystem::ScreenCenter(pad);
        const engine::Touch* finger = input().FindTouch(kAimFinger);
        const bool down = finger && finger->phase != engine::TouchPhase::Ended &&
                          finger->phase != engine::TouchPhase::Canceled;
        if (!down) {
            input().QueueTouch(kAimFinger, engine::TouchPhase::Began, centre);
            return;
        }
        if ((finger->position - centre).Magnitude() > kPadLeash) {
            input().QueueTouch(kAimFinger, engine::TouchPhase::Ended, finger->position);
            return;
        }
        if (!target) return;
        const engine::Vector3 gun = mode().gun->transform().position();
        const engine::Vector3 at = target->transform().position();
        const float want = std::clamp(std::atan2(at.x - gun.x, at.z - gun.z) * kDegrees,
                                      -mode().gun->maxAngle, mode().gun->maxAngle);
        float yaw = mode().gun->transform().eulerAngles().y;
        if (yaw > 180) yaw -= 360;
        const float most = kTurnDegreesPerSecond * static_cast<float>(kStep);
        const float turn = std::clamp(want - yaw, -most, most);
        const float pixelsPerDegree =
            pad.gameObject().GetComponentInParent<engine::Canvas>()->scaleFactor() / pad.sensitivity() / 20;
        input().QueueTouch(kAimFinger, engine::TouchPhase::Moved,
                           finger->position + engine::Vector2{turn * pixelsPerDegree, 0});
    }

    // Finger 1 rests on the fire button while there is something to shoot at.
    void HoldFire(bool fire) {
        engine::TouchButton& button = *engine::TouchControls::FindButton("ShootButton");
        if (fire == button.isPressed()) return;
        input().QueueTouch(kFireFinger, fire ? engine::TouchPhase::Began : engine::TouchPhase::Ended,
                           engine::UISystem::ScreenCenter(button));
    }

    // Takes the most wanted offer that can be taken, once the panel's tap guard has passed.
    void TakeOffer() {
        if (engine->time().unscaledTime() - mode().levelUpView->showLevelUpPanelTime <=
            LevelUpView::kTapGuard)
            return;
        for (const char* want : kPreferred)
            for (LevelUpConfig& offer : mode().levelUpConfigs)
                if (offer.desc == want && offer.AvailableAt(mode().run.level)) {
                    mode().ChooseLevelUp(offer);
                    return;
                }
    }
};

TEST_F(BalanceBotTest, APlayerWhoDoesNotShootLosesWithinThreeMinutes) {
    const GameResult r = Play(false, 600);
    EXPECT_TRUE(r.over);
    EXPECT_LT(r.survived, 180);
}

TEST_F(BalanceBotTest, APlayerWhoLoadsAndFiresHasAnEasyFirstMinuteAndLastsSeveralMinutes) {
    const GameResult r = Play(true, 300);
    EXPECT_LE(r.startExpNeeded, 10);
    EXPECT_GE(r.firstLevelUp, 0);
    EXPECT_LT(r.firstLevelUp, 30) << "the first kills bring the first level-up";
    EXPECT_GT(r.nearestInMinute1, 12) << "no enemy comes near the line in the first minute";
    EXPECT_FALSE(r.over) << "lost after " << r.survived << " s at level " << r.level;
    EXPECT_GE(r.survived, 300);
}

}  // namespace
}  // namespace splurge
