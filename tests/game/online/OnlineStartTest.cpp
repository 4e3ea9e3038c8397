/*
 * Starts the whole game headless and checks when, and whether, the online module comes up. The
 * address comes from the channel record; with one, the download begins only after the splash, and
 * without one neither the module's object nor the title button is created. Time passes only
 * through frames of a sixtieth of a second, so the moments checked are exact frame counts. A
 * separate test covers which addresses a channel record accepts.
 */
#include <gtest/gtest.h>

#include "engine/json/JsonReader.h"
#include "game/context/ChannelConfig.h"
#include "game/online/CheckVersionUpdatePanel.h"
#include "game/online/InterfaceToOnlineConfigMng.h"
#include "game/scene/MainScene.h"
#include "online/OnlineTestSupport.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Gb2312Text.h"

namespace splurge::testing {
namespace {

using Reply = testsupport::HttpTestServer::Reply;

// The whole game, started headless with the desktop channel record and `url` as its online address.
class OnlineStartTest : public ::testing::Test {
protected:
    void Start(const std::string& url) {
        ::setenv("no_proxy", "127.0.0.1", 1);
        engine::EngineConfig config;
        config.dataDir = dir.str();
        config.assetsDir = SPLURGE_SOURCE_ASSETS_DIR;
        auto channel = LoadChannelConfig(SPLURGE_SOURCE_ASSETS_DIR, "desktop");
        ASSERT_TRUE(channel) << channel.error();
        // The address in the desktop record is replaced, so a test only ever contacts the server
        // it names.
        channel->onlineConfigURL = url;
        context = std::make_unique<GameContext>(*channel, "");
        engine = std::make_unique<engine::Engine>(std::move(config));
        headless.Attach(*engine);
        game = BuildMainScene(*engine, *context, SPLURGE_SOURCE_ASSETS_DIR);
    }
    // Adding 0.5 before the cast rounds to the nearest frame, so a product just under a whole
    // number loses none: 2.6 seconds give 156 frames and 0.2 seconds give 12.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine->RunFrame(1.0 / 60);
    }
    void TearDown() override {
        // The engine is shut down and destroyed before the context, because the scene was built
        // with a reference to that context.
        if (engine) engine->Shutdown();
        engine.reset();
        context.reset();
    }

    platform::HeadlessPlatform headless{{}};
    std::unique_ptr<GameContext> context;
    engine::Handle<GameManager> game;
    // Null in each early state: before Start, when the game has no online module, and while the
    // download has not yet created a root.
    OnlineConfigMng::OnlineConfigManager* root() const {
        return game && game->onlineConfig ? game->onlineConfig->onlineConfigManager() : nullptr;
    }

    testsupport::LogCapture log;
    testsupport::TempDir dir{"splurge-online-start"};
    testsupport::HttpTestServer server;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(OnlineStartTest, AConfiguredAddressStartsTheModuleAfterTheSplashWithTheChannelAndLanguage) {
    // With 999.0.0 as latest and 0.0.0 as minimum, an ordinary app version is outdated but still
    // allowed, so the test does not depend on the version the build carries.
    server.Route("/config", Reply(200, testsupport::ToGb2312(VersionDocument("999.0.0", "0.0.0"))));
    Start(server.url("/config"));
    Seconds(2.6);
    EXPECT_EQ(server.hits("/config"), 0) << "nothing is fetched during the splash";
    EXPECT_EQ(root(), nullptr);
    Seconds(0.2);
    ASSERT_NE(root(), nullptr);
    EXPECT_EQ(server.hits("/config"), 1);
    EXPECT_EQ(root()->LocalPlatformId(), "Desktop");
    EXPECT_EQ(root()->LocalLanguageId(), "cn");
    ASSERT_EQ(root()->uiManager->panelStack.size(), 1u);
    EXPECT_NE(dynamic_cast<OnlineConfigMng::CheckVersionUpdatePanel*>(root()->uiManager->panelStack[0].get()),
              nullptr);
}

TEST_F(OnlineStartTest, WithoutAnAddressNothingStarts) {
    Start("");
    // Longer than the 2.8 seconds after which the module is up in the test above, so finding
    // nothing here is not a matter of looking too early.
    Seconds(3);
    EXPECT_EQ(root(), nullptr);
    EXPECT_EQ(engine->scene().Find("OnlineConfig"), nullptr);
    EXPECT_EQ(engine->scene().Find("TitleMoreGames"), nullptr);
}

TEST(OnlineChannelRecordTest, TheRecordsOnlineAddressMustBeHttpOrHttps) {
    // `url` is pasted into the JSON without escaping, so it must not contain quotes or
    // backslashes; the parse result is dereferenced unchecked.
    auto record = [](const std::string& url) {
        return ChannelConfig::FromJson(*engine::ParseJson("{\"onlineConfigURL\": \"" + url + "\"}"));
    };
    auto good = record("https://example.com/config.json");
    ASSERT_TRUE(good) << good.error();
    EXPECT_EQ(good->onlineConfigURL, "https://example.com/config.json");
    for (const char* bad : {"file:///etc/passwd", "ftp://example.com/", "example.com"}) {
        auto r = record(bad);
        ASSERT_FALSE(r) << bad;
        EXPECT_EQ(r.error(), "onlineConfigURL must be an http or https address");
    }
    EXPECT_TRUE(record("")) << "empty: the module does not start";
}

}  // namespace
}  // namespace splurge::testing
