#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Clock.h"
#include "game/services/AntiManager.h"
#include "game/services/AntiManagerForNoAnti.h"
#include "game/services/AntiManagerForNoLogin.h"
#include "game/services/AntiMangerForTapTap.h"
#include "sdk/account/standin/AccountStandIn.h"
#include "support/AnalyticsFile.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

namespace splurge {
namespace {

constexpr const char* kClientToken = "test-client-token-7f3a";

// The game on the TapTap channel, with its credentials in the environment.
class TapChannelTest : public testing::GameFixture {
protected:
    // GoogleTest runs the constructor before SetUp, so the credentials and the channel name are in
    // place by then.
    TapChannelTest() {
        ::setenv("SPLURGE_TAP_ANTI_ID", "test-client", 1);
        ::setenv("SPLURGE_TAP_ANTI_TOKEN", kClientToken, 1);
        channelName = "taptap";
    }
    // Environment variables belong to the whole process and would otherwise leak into later tests.
    ~TapChannelTest() override {
        ::unsetenv("SPLURGE_TAP_ANTI_ID");
        ::unsetenv("SPLURGE_TAP_ANTI_TOKEN");
    }
    sdk::LoginPanel* Login() { return services->accounts().loginPanel(); }
    // Needs an open login panel. A failed ASSERT_TRUE returns from this helper only, so the
    // calling test records the failure and goes on.
    void LogIn(const char* name, const char* age) {
        ASSERT_TRUE(Login() && Login()->isOpen());
        Login()->nameField->ReplaceAsTyped(name);
        Login()->ageField->ReplaceAsTyped(age);
        Login()->OnConfirm();
        Frames(5);
    }

    testsupport::LogCapture log;
};

TEST_F(TapChannelTest, TheFrontEndIsChosenByChannelSwitchAndCredentials) {
    enum class Kind { Platform, NoCompliance, NoLogin };
    struct Case {
        const char* id;
        bool enableAnti;
        bool credentials;
        Kind kind;
        int errors;
    };
    // The id is matched with its case: "Tap" gets the platform front end, "tap" does not. The
    // switch turned off gives NoCompliance even for "Tap", while "Tap" without credentials gives
    // NoLogin and is the one case that logs an error.
    const Case cases[] = {
        {"Tap", true, true, Kind::Platform, 0},      {"HYKB", true, true, Kind::NoCompliance, 0},
        {"", true, true, Kind::NoCompliance, 0},     {"tap", true, true, Kind::NoCompliance, 0},
        {"Tap", false, true, Kind::NoCompliance, 0}, {"Tap", true, false, Kind::NoLogin, 1}};
    for (const Case& c : cases) {
        ctx().channel.enableAnti = c.enableAnti;
        // The flag changes only the channel's token; the environment variables stay set in every
        // case.
        ctx().channel.channelAntiToken = c.credentials ? kClientToken : "";
        log.Clear();
        auto manager = AntiManager::GetAntiManager(ctx(), c.id);
        // Each manager is checked against all three types, so a case also fails when it matches a
        // type it should not.
        EXPECT_EQ(dynamic_cast<AntiMangerForTapTap*>(manager.get()) != nullptr, c.kind == Kind::Platform)
            << c.id;
        EXPECT_EQ(dynamic_cast<AntiManagerForNoAnti*>(manager.get()) != nullptr, c.kind == Kind::NoCompliance)
            << c.id;
        EXPECT_EQ(dynamic_cast<AntiManagerForNoLogin*>(manager.get()) != nullptr, c.kind == Kind::NoLogin)
            << c.id;
        EXPECT_EQ(log.Errors(), c.errors) << c.id;
    }
}

TEST_F(TapChannelTest, TheNoComplianceFrontEndLetsPlayAtEveryStart) {
    auto manager = std::make_shared<AntiManagerForNoAnti>(ctx());
    int successes = 0;
    manager->successEvent.Add([&] { ++successes; });
    manager->StartGame();
    // A second start of the same object must raise the event again, so two starts give two
    // successes.
    manager->StartGame();
    EXPECT_EQ(successes, 2);
}

TEST_F(TapChannelTest, MoreFrontEndsInOneRunSetTheSdkUpAndLogInOnce) {
    Seconds(3);  // the splash ends and the front end of the start-up starts
    ASSERT_TRUE(Login()->isOpen());
    gm().CheckAnti();  // the title's check makes and starts a front end of its own
    gm().CheckAnti();
    Frames(3);
    // Three front ends have been started by now, one at start-up and two by CheckAnti, so a count
    // of 1 shows that set-up and login are not repeated for each object.
    EXPECT_EQ(log.Count(engine::LogType::Log, "防沉迷初始化完成"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Log, "防沉迷开始登录"), 1);
}

TEST_F(TapChannelTest, NoTokenReachesTheLogOrAnalytics) {
    Seconds(3);
    // Cancelling first also covers the log lines of the failing path. The panel has to be open
    // again within three frames, or LogIn fails.
    Login()->OnCancel();
    Frames(3);
    LogIn("小明", "12");
    auto account = services->accounts().account();
    ASSERT_TRUE(account);
    EXPECT_TRUE(log.Has(engine::LogType::Log, "TapTap 防沉迷登录成功 profile: "));
    EXPECT_TRUE(log.Has(engine::LogType::Exception, "no account is logged in")) << "the cancelled flow's end";
    // Covers the client's token and the one the login gave to the account.
    for (const std::string& secret : {std::string(kClientToken), account->token}) {
        for (const std::string& line : log.Texts()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
        for (const std::string& line : testsupport::AnalyticsLines(dir.path()))
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

TEST_F(TapChannelTest, AStoredLoginSkipsTheLoginScreen) {
    Seconds(3);
    LogIn("大明", "30");
    EXPECT_TRUE(log.Has(engine::LogType::Log, "code: 500 error Message: "));
    Restart();
    // Cleared after the restart, so the lines found below can come only from the second start.
    log.Clear();
    Seconds(3);
    // The panel may not exist at all in this run, which also counts as not open.
    EXPECT_FALSE(Login() && Login()->isOpen());
    EXPECT_TRUE(log.Has(engine::LogType::Log, "防沉迷已登录"));
    EXPECT_TRUE(log.Has(engine::LogType::Log, "code: 500 error Message: "));
}

}  // namespace
}  // namespace splurge
