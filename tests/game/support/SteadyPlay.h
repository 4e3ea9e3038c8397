#pragma once

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "game/context/ChannelConfig.h"
#include "game/flow/GameManager.h"
#include "game/pool/PoolManager.h"
#include "game/scatter/Behavior.h"
#include "game/scatter/Money.h"
#include "game/scene/MainScene.h"
#include "game/shoot/Enemy.h"
#include "game/shoot/ShootMode.h"
#include "sdk/desktop/DesktopServices.h"

namespace splurge::testing {

// The whole game as the headless runner starts it (its outside services' stand-ins included), for
// the steady-state measures: a fixed clock, frames of 1/60 s, the data directory a temporary one.
class SteadyGame {
public:
    static constexpr double kFrame = 1.0 / 60;

    explicit SteadyGame(const std::string& assetsDir)
        : dir_((std::filesystem::temp_directory_path() / "splurge-steady-XXXXXX").string()) {
        if (!::mkdtemp(dir_.data())) return;
        engine::EngineConfig config;
        config.dataDir = dir_;
        config.assetsDir = assetsDir;
        config.clock = engine::Engine::FollowingClock(1767225600);
        auto channel = LoadChannelConfig(assetsDir, "desktop");
        if (!channel) return;
        context_ = std::make_unique<GameContext>(*channel, "");
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        services_ = std::make_unique<sdk::DesktopServices>(*engine_, sdk::DesktopServices::Options{});
        game_ = BuildMainScene(*engine_, *context_, assetsDir);
        Frames(200);  // past the splash
        started_ = game_.IsAlive();
    }
    ~SteadyGame() {
        if (engine_) engine_->Shutdown();
        services_.reset();
        engine_.reset();
        context_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    SteadyGame(const SteadyGame&) = delete;
    SteadyGame& operator=(const SteadyGame&) = delete;

    bool started() const { return started_; }
    engine::Engine& engine() { return *engine_; }
    GameManager& gm() { return *game_; }
    GameContext& context() { return *context_; }
    void Frame() { engine_->RunFrame(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

private:
    std::string dir_;
    std::unique_ptr<GameContext> context_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<sdk::DesktopServices> services_;
    engine::Handle<GameManager> game_;
    bool started_ = false;
};

// The desk toy in play: `notes` banknotes thrown (one a frame) and settled, then finger 0 holding
// the last of them and dragging it in a circle, one step a frame (Frame).
class SteadyDesk {
public:
    SteadyDesk(const std::string& assetsDir, int notes) : game_(assetsDir) {
        if (!game_.started()) return;
        GameManager& gm = game_.gm();
        gm.EnterGameMode(1);
        game_.Frames(40);
        gm.StartGame();
        game_.Frames(40);
        Behavior& desk = *gm.behavior;
        for (int i = 0; i < notes; ++i) {
            desk.ClickButton();
            Lay(*desk.moneys.back(), i);
            game_.Frame();
        }
        desk.ButtonUp();
        game_.Frames(240);  // the layers settle
        if (desk.moneys.empty() || !desk.moneys.back() || !engine::Camera::main()) return;
        const engine::Vector3 s =
            engine::Camera::main()->WorldToScreenPoint(desk.moneys.back()->transform().position());
        centre_ = {s.x, s.y};
        game_.engine().input().QueueTouch(0, engine::TouchPhase::Began, centre_ + Offset());
        game_.Frame();
        ready_ = desk.heldHands().size() == 1;
    }
    ~SteadyDesk() {
        if (ready_) {
            game_.engine().input().QueueTouch(0, engine::TouchPhase::Ended, centre_ + Offset());
            game_.Frame();
        }
    }

    // Whether the notes lie on the desk and the finger holds one.
    bool ready() const { return ready_; }
    SteadyGame& game() { return game_; }
    void Frame() {
        ++step_;
        game_.engine().input().QueueTouch(0, engine::TouchPhase::Moved, centre_ + Offset());
        game_.Frame();
    }

private:
    // Thrown notes are laid flat in layers over the far part of the desk, clear of the button, as
    // a pile that has come to rest would lie: a throw into one heap would take minutes of physics
    // to settle 2,000 notes.
    static void Lay(Money& m, int i) {
        constexpr int kColumns = 15, kRows = 13;
        const int column = i % kColumns, row = i / kColumns % kRows, layer = i / (kColumns * kRows);
        m.transform().SetPositionAndRotation(
            {-2.38f + 0.34f * column, 0.004f + 0.008f * layer, -0.55f + 0.17f * row},
            engine::Quaternion::identity());
        if (m.rig) {
            m.rig->SetVelocity(engine::Vector3::zero());
            m.rig->SetAngularVelocity(engine::Vector3::zero());
        }
    }

    // A circle of 80 pixels through the note's first place, once in two seconds.
    engine::Vector2 Offset() const {
        const double a = step_ * 3.14159265358979 / 60;
        return {static_cast<float>(80 * (std::cos(a) - 1)), static_cast<float>(80 * std::sin(a))};
    }

    SteadyGame game_;
    engine::Vector2 centre_;
    int step_ = 0;
    bool ready_ = false;
};

// The shooting game in play: `enemies` walking enemies that cannot die spread over the field, no new
// ones spawned, and the pointer holding the shoot button down with the gun's magazine kept full, so
// that fans of bullets go out, hit and go back to their pool all the time. An enemy that has walked
// to the near end of the field is put back at the far end before the frame (Frame).
class SteadyShoot {
public:
    static constexpr float kFieldNear = 8, kFieldFar = 38, kFieldHalfWidth = 4;
    static constexpr float kMagazine = 1e6f;

    SteadyShoot(const std::string& assetsDir, int enemies) : game_(assetsDir) {
        if (!game_.started()) return;
        GameManager& gm = game_.gm();
        gm.EnterGameMode(2);
        game_.Frames(40);  // past the intro
        mode_ = gm.shootMode.get();
        if (!mode_ || !mode_->shootValue || mode_->spawner->enemyPrefabs.empty()) return;
        mode_->CloseTeachPanel();
        mode_->run.nextSpawnEnemyTime = 1e9f;
        mode_->shootValue->maxBullet = kMagazine;
        mode_->AddBulletCount(static_cast<int>(kMagazine));
        for (int i = 0; i < enemies; ++i) AddEnemy(i, enemies);
        game_.Frames(100);  // past their rise from the ground
        engine::Selectable* button = engine::UISystem::Current().FindControl("ShootButton");
        if (!button) return;
        engine::Input& input = game_.engine().input();
        input.QueuePointerPosition(engine::UISystem::ScreenCenter(*button));
        input.QueuePointerButton(0, true);
        game_.Frame();
        held_ = mode_->holdShooting;
    }
    ~SteadyShoot() {
        if (!held_) return;
        game_.engine().input().QueuePointerButton(0, false);
        game_.Frame();
    }

    // Whether the enemies walk and the shoot button is held.
    bool ready() const { return held_ && static_cast<int>(enemies_.size()) == liveEnemies(); }
    int liveEnemies() const {
        int n = 0;
        for (const auto& e : enemies_) n += e && e->gameObject().activeInHierarchy();
        return n;
    }
    SteadyGame& game() { return game_; }
    ShootMode& mode() { return *mode_; }
    void Frame() {
        for (const auto& e : enemies_)
            if (e && e->transform().position().z < kFieldNear)
                e->transform().Translate({0, 0, kFieldFar - kFieldNear});
        if (mode_->run.bulletCount < kMagazine / 2) mode_->AddBulletCount(static_cast<int>(kMagazine));
        game_.Frame();
    }

private:
    void AddEnemy(int i, int count) {
        Enemy& tpl =
            *mode_->spawner->enemyPrefabs[static_cast<std::size_t>(i) % mode_->spawner->enemyPrefabs.size()];
        engine::GameObject* copy = game_.context().poolManager->Get(
            engine::Handle<engine::GameObject>(tpl.gameObject()), nullptr, engine::Vector3::zero());
        Enemy& e = *copy->GetComponent<Enemy>();
        e.Init(tpl);
        e.hp = 1e30f;
        const float u = static_cast<float>(i) / static_cast<float>(count);
        const float x = -kFieldHalfWidth + 2 * kFieldHalfWidth * static_cast<float>((i * 7919) % 101) / 100;
        e.transform().SetPosition({x, 0, kFieldNear + 6 + (kFieldFar - kFieldNear - 6) * u});
        mode_->spawner->enemys.emplace_back(e);
        enemies_.emplace_back(e);
    }

    SteadyGame game_;
    ShootMode* mode_ = nullptr;
    std::vector<engine::Handle<Enemy>> enemies_;
    bool held_ = false;
};

}  // namespace splurge::testing
