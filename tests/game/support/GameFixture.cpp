/*
 * Starts, steps and stops a whole game for tests. Start builds the context, the engine, the
 * desktop services and then the main scene; TearDown takes them apart so that the context goes
 * last. Between the two, tests advance time in steps of 1/60 s and click controls through queued
 * mouse input.
 */
#include "support/GameFixture.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/input/Mouse.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "game/scene/MainScene.h"

namespace splurge::testing {

void GameFixture::SetUp() {
    Start();
}

void GameFixture::Restart() {
    // The data directory belongs to the fixture and is not cleared here, so the second start finds
    // what the first one saved.
    TearDown();
    Start();
}

void GameFixture::Start() {
    engine::EngineConfig config;
    config.dataDir = dir.str();
    config.assetsDir = SPLURGE_SOURCE_ASSETS_DIR;
    if (clockStart) config.clock = engine::Engine::FollowingClock(*clockStart);
    auto channel = LoadChannelConfig(SPLURGE_SOURCE_ASSETS_DIR, channelName);
    // A fatal failure during SetUp makes GoogleTest skip the test body but still call TearDown,
    // here with no engine created.
    ASSERT_TRUE(channel) << channel.error();
    context = std::make_unique<GameContext>(*channel, "");
    engine = std::make_unique<engine::Engine>(std::move(config));
    services = std::make_unique<sdk::DesktopServices>(*engine, sdk::DesktopServices::Options{});
    game = BuildMainScene(*engine, *context, SPLURGE_SOURCE_ASSETS_DIR);
    ASSERT_TRUE(game);
}

void GameFixture::TearDown() {
    // Shutdown runs while the services and the context still exist. The services were built on the
    // engine, so they are released before it.
    if (engine) engine->Shutdown();
    services.reset();
    engine.reset();
    context.reset();
}

void GameFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) engine->RunFrame(1.0 / 60);
}

void GameFixture::Seconds(double s) {
    // The target is fixed once. The small tolerance in the loop keeps rounding in the summed steps
    // from costing an extra frame.
    double target = engine->time().realtimeSinceStartup() + s;
    while (engine->time().realtimeSinceStartup() < target - 1e-9) engine->RunFrame(1.0 / 60);
}

void GameFixture::ClickControl(const std::string& name) {
    engine::UISystem& ui = engine::UISystem::Current();
    engine::Selectable* control = ui.FindControl(name);
    // The assertion leaves this method but not the calling test, which carries on after the
    // failure.
    ASSERT_NE(control, nullptr) << "no control " << name;
    ASSERT_EQ(ui.WhyUnreachable(*control), "");
    const int height = engine::Screen::Current().height();
    // Taken once, so press and release land on the same spot even if the control moves in the
    // frame between.
    const engine::Vector2 at = engine::WindowPixels(engine::UISystem::ScreenCenter(*control), height);
    engine::QueueMouseButton(engine->input(), 0, true, at, height);
    Frames(1);
    engine::QueueMouseButton(engine->input(), 0, false, at, height);
    Frames(1);
}

}  // namespace splurge::testing
