/*
 * Feeds the channel and credentials loaders with paths that are hard to read: pipes, endless
 * devices, directories, oversized and damaged files. Each channel test record lives in a temporary
 * assets directory, and loading one gives either a configuration or an error text that is compared
 * with the expected one. The credentials loader is pointed at its file through an environment
 * variable instead, and reports failure in the log while the configuration goes on without a
 * token.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/context/ChannelConfig.h"
#include "support/FifoReleaser.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace splurge {
namespace {

namespace fs = std::filesystem;

// An assets directory whose channel records are whatever a test puts there.
class ChannelConfigFileTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(dir.path() / "channels"); }
    std::string Record(const std::string& name) const {
        return (dir.path() / "channels" / (name + ".json")).string();
    }

    // As a fixture member the directory is created anew for each test, so records never carry over
    // from one to the next.
    testsupport::TempDir dir{"splurge-channels"};
};

TEST_F(ChannelConfigFileTest, RecordsThatCannotBeReadAreClearFailures) {
    std::ofstream(Record("good")) << R"({"channelId": "Good"})";
    // Opening a pipe for reading normally blocks until a writer appears, so the loader has to
    // refuse it without waiting.
    ASSERT_EQ(::mkfifo(Record("pipe").c_str(), 0600), 0);
    // The link leads to a device that never reaches an end of file, so reading until the end would
    // not finish.
    fs::create_symlink("/dev/zero", Record("zero"));
    fs::create_directory(Record("folder"));
    std::ofstream(Record("huge"));
    // Setting the length makes the file one byte too long, 1048577 against a limit of 1048576,
    // without writing a megabyte of content.
    fs::resize_file(Record("huge"), kMaxChannelRecordBytes + 1);
    // The record combines a byte that is invalid in UTF-8, a control character and a long string
    // that is never closed.
    std::ofstream(Record("junk"), std::ios::binary)
        << "{\"channelName\": \"\xff\x01" << std::string(100000, 'a');
    testsupport::FifoReleaser releaser(Record("pipe"));
    // Names are checked at both ends of their length: an empty one and one of 65 characters, just
    // past the limit. A path that climbs out of the directory fails on its characters, even though
    // a good record exists.
    struct Case {
        std::string name;
        std::string error;
    } cases[] = {
        {"pipe", Record("pipe") + " is not a regular file"},
        {"zero", Record("zero") + " is not a regular file"},
        {"folder", Record("folder") + " is not a regular file"},
        {"huge", Record("huge") + " is larger than 1048576 bytes"},
        {"missing", "no channel record " + Record("missing")},
        {"", "channel names are 1 to 64 letters, digits, '-' and '_'"},
        {std::string(65, 'a'), "channel names are 1 to 64 letters, digits, '-' and '_'"},
        {"../good", "channel names are 1 to 64 letters, digits, '-' and '_'"},
    };
    for (const Case& c : cases) {
        auto config = LoadChannelConfig(dir.str(), c.name);
        ASSERT_FALSE(config) << c.name;
        EXPECT_EQ(config.error(), c.error);
    }
    // A damaged record is reported briefly and readably, whatever it holds.
    auto junk = LoadChannelConfig(dir.str(), "junk");
    ASSERT_FALSE(junk);
    // The damaged record holds over 100000 bytes, so an error under 500 cannot quote it whole. The
    // invalid byte has to appear in escaped form.
    EXPECT_LT(junk.error().size(), 500u) << junk.error();
    EXPECT_NE(junk.error().find("\\xFF"), std::string::npos) << junk.error();
    auto good = LoadChannelConfig(dir.str(), "good");
    ASSERT_TRUE(good) << good.error();
    EXPECT_EQ(good->channelId, "Good");
}

TEST_F(ChannelConfigFileTest, CredentialsFileThatCannotBeReadIsLoggedAndUsesNone) {
    ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
    testsupport::FifoReleaser releaser((dir.path() / "pipe").string());
    // The three paths are a pipe, an endless device and a directory. Each must be refused by its
    // file type, with its own path in the message.
    for (const std::string& path : {(dir.path() / "pipe").string(), std::string("/dev/zero"), dir.str()}) {
        ::setenv("SPLURGE_CREDENTIALS", path.c_str(), 1);
        testsupport::LogCapture log;
        ChannelConfig config;
        config.channelId = "Tap";
        config.ApplyCredentials();
        EXPECT_EQ(config.channelAntiToken, "");
        EXPECT_TRUE(log.Has(engine::LogType::Error, "credentials file: " + path + " is not a regular file"))
            << path;
    }
    ::unsetenv("SPLURGE_CREDENTIALS");
}

}  // namespace
}  // namespace splurge
