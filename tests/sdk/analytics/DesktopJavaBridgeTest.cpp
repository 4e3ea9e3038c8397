/*
 * Uses the desktop Java bridge as game code uses Android classes: a class is looked up by name,
 * then its static methods are called by name. Calls to the analytics class are written as JSON
 * lines in the fixture's temporary directory, and online parameters are read from a file there.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "sdk/analytics/desktop/DesktopJavaBridge.h"
#include "support/AnalyticsFile.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace sdk {
namespace {

class DesktopJavaBridgeTest : public ::testing::Test {
protected:
    std::string OnlineConfig(const std::string& param) {
        return bridge.FindClass(DesktopJavaBridge::kAnalyticsClass)
            ->CallStaticString("getOnlineConfig", {param, std::string("fallback")});
    }

    testsupport::TempDir dir{"splurge-java"};
    DesktopJavaBridge bridge{dir.str()};
};

TEST_F(DesktopJavaBridgeTest, InitIsOneLineWithItsArgumentsAndWithoutTheActivity) {
    auto player = bridge.FindClass(JavaBridge::kPlayerClass);
    ASSERT_NE(player, nullptr);
    auto activity = player->GetStaticObject("currentActivity");
    ASSERT_NE(activity, nullptr);
    auto analytics = bridge.FindClass(DesktopJavaBridge::kAnalyticsClass);
    ASSERT_NE(analytics, nullptr);
    // The activity is an object, not a string, and is left out of the line; the two strings keep
    // their order.
    analytics->CallStatic("init",
                          {activity, std::string("0123456789abcdef0123456789abcdef"), std::string("Tap")});
    EXPECT_EQ(
        testsupport::AnalyticsLines(dir.path()),
        std::vector<std::string>{R"({"fn":"java:init","args":["0123456789abcdef0123456789abcdef","Tap"]})"});
    EXPECT_EQ(bridge.FindClass("com.example.Missing"), nullptr);
}

TEST_F(DesktopJavaBridgeTest, OnlineParametersComeFromTheFileElseTheDefault) {
    EXPECT_EQ(OnlineConfig("speed"), "fallback") << "no file";
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // next call. The earlier lookup without a file must not have been remembered.
    std::ofstream(dir.path() / "online_params.json") << R"({"speed":"fast","count":3})";
    EXPECT_EQ(OnlineConfig("speed"), "fast");
    EXPECT_EQ(OnlineConfig("count"), "fallback") << "not a string";
    EXPECT_EQ(OnlineConfig("missing"), "fallback");
    std::ofstream(dir.path() / "online_params.json") << "{broken";
    // Capturing starts only now, so the one error counted is that of the broken file.
    testsupport::LogCapture log;
    EXPECT_EQ(OnlineConfig("speed"), "fallback");
    EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
}  // namespace sdk
