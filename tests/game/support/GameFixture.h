#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/Engine.h"
#include "game/context/GameContext.h"
#include "game/flow/GameManager.h"
#include "sdk/desktop/DesktopServices.h"
#include "support/TempDir.h"

namespace splurge::testing {

// An engine with the headless stand-ins of the outside services and the main scene built from the
// source tree's assets and started, as the game starts; frames run at 1/60 s.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Quits the game and starts it again on the same data directory.
    void Restart();
    void Frames(int n);
    void Seconds(double s);
    GameManager& gm() { return *game; }
    GameContext& ctx() { return *context; }
    // A mouse click on the centre of the control named `name`, as the window's mouse events make
    // it (down, a frame, up, a frame); fails the test when a pointer there would not press it.
    void ClickControl(const std::string& name);

    void Start();

    testsupport::TempDir dir{"splurge-game"};
    std::string channelName = "desktop";  // the record under assets/channels/
    // Unix time at the start, with the clock then following the engine's real time, so that the
    // random streams seeded from it draw the same each run; unset, the system clock.
    std::optional<double> clockStart;
    // The run's context outlives the engine, as a run's does.
    std::unique_ptr<GameContext> context;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<sdk::DesktopServices> services;
    engine::Handle<GameManager> game;
};

}  // namespace splurge::testing
