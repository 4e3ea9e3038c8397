/*
 * Checks that SdkConfig hands out a key only when it has the expected form, and that a refused one
 * reads as empty with an error line. The fixture points an engine at a temporary asset directory,
 * so the text given to Write is what the config opens under Assets/sdk. The captured log then
 * shows how many values were refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/runtime/Engine.h"
#include "game/services/SdkConfig.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace splurge {
namespace {

class SdkConfigTest : public ::testing::Test {
protected:
    SdkConfigTest() {
        std::filesystem::create_directories(assets.path() / "sdk");
        engine::EngineConfig config;
        config.assetsDir = assets.str();
        engine = std::make_unique<engine::Engine>(std::move(config));
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // config reads it.
    void Write(const std::string& text) { std::ofstream(assets.path() / "sdk" / "ads.json") << text; }

    testsupport::TempDir assets{"splurge-sdk-config"};
    std::unique_ptr<engine::Engine> engine;
    testsupport::LogCapture log;
};

TEST_F(SdkConfigTest, KeysOfTheirFormAreReadOthersAreAnErrorAndEmpty) {
    Write(
        R"({"appKey":"0123456789abcdef0123456789abcdef","appId":"a0123456789abc","videoId":"b0123456789ABC",)"
        R"("bannerId":7})");
    SdkConfig config("Assets/sdk/ads.json");
    EXPECT_EQ(config.Get("appKey", SdkConfig::Hex<32>, "32 digits"), "0123456789abcdef0123456789abcdef");
    // The prefix is not counted in the 13: the letter a, then 0123456789abc.
    EXPECT_EQ(config.Get("appId", SdkConfig::Hex<13, 'a'>, "a + 13"), "a0123456789abc");
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_EQ(config.Get("appId", SdkConfig::Hex<13, 'b'>, "b + 13"), "") << "another prefix";
    EXPECT_EQ(config.Get("videoId", SdkConfig::Hex<13, 'b'>, "b + 13"), "") << "upper case";
    EXPECT_EQ(config.Get("bannerId", SdkConfig::Hex<13, 'b'>, "b + 13"), "") << "not a string";
    EXPECT_EQ(config.Get("missing", SdkConfig::Hex<32>, "32 digits"), "");
    EXPECT_EQ(log.Errors(), 4);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "videoId must be b + 13"));
}

TEST_F(SdkConfigTest, AMissingOrBrokenFileIsAnErrorAndReadsAsEmpty) {
    EXPECT_EQ(SdkConfig("Assets/sdk/ads.json").Get("appKey", SdkConfig::Hex<32>, "32 digits"), "");
    // Valid JSON, but an array has no keys to look up.
    Write("[1, 2]");
    EXPECT_EQ(SdkConfig("Assets/sdk/ads.json").Get("appKey", SdkConfig::Hex<32>, "32 digits"), "");
    EXPECT_EQ(log.Errors(), 4) << "each file, then each key";
}

}  // namespace
}  // namespace splurge
