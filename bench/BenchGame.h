#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/runtime/Engine.h"
#include "game/flow/GameManager.h"
#include "game/scene/MainScene.h"

// The whole game for a benchmark: a data directory of its own, the main scene built and past the
// splash, at 60 frames a second on a clock with a fixed start, so that every run throws the same
// notes and spawns the same enemies. `gm()` is null when the game could not start.
class BenchGame {
public:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr double kClockStart = 1767225600;  // 2026-01-01, as the scenario tests start

    explicit BenchGame(const char* name)
        : dir_((std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string()) {
        if (!::mkdtemp(dir_.data())) return;
        engine::EngineConfig config;
        config.dataDir = dir_;
        config.assetsDir = SPLURGE_SOURCE_ASSETS_DIR;
        config.clock = engine::Engine::FollowingClock(kClockStart);
        auto channel = splurge::LoadChannelConfig(SPLURGE_SOURCE_ASSETS_DIR, "desktop");
        if (!channel) return;
        context_ = std::make_unique<splurge::GameContext>(*channel, "");
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        game_ = splurge::BuildMainScene(*engine_, *context_, SPLURGE_SOURCE_ASSETS_DIR);
        for (int i = 0; i < 200; ++i) Frame();  // past the splash
    }
    ~BenchGame() {
        if (engine_) engine_->Shutdown();
        engine_.reset();
        context_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    void Frame() { engine_->RunFrame(kFrame); }
    engine::Engine& engine() { return *engine_; }
    splurge::GameManager* gm() const { return game_.get(); }
    splurge::GameContext& context() { return *context_; }

private:
    std::string dir_;
    std::unique_ptr<splurge::GameContext> context_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Handle<splurge::GameManager> game_;
};
