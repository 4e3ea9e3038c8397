/*
 * Checks that analytics calls get through a logger library that cannot be loaded or lacks
 * functions, with each gap logged once. The chosen library is static state shared by all tests, so
 * the fixture puts the default back after each one.
 */
#include <gtest/gtest.h>

#include "game/services/AppLogger.h"
#include "game/services/LoggerLibrary.h"
#include "support/LogCapture.h"

namespace splurge::Korvane {
namespace {

class LoggerLibraryTest : public ::testing::Test {
protected:
    void TearDown() override { LoggerLibrary::Use(LoggerLibrary::kDefaultName); }
    testsupport::LogCapture log;
    AppLogger logger;
};

TEST_F(LoggerLibraryTest, AMissingLibraryIsLoggedOnceAndItsCallsAreSkipped) {
    LoggerLibrary::Use("libsplurge-no-such-logger.so");
    logger.onStart();
    logger.onEvent("广告/视频", "@last");
    logger.onError("Exception", "text");
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "libsplurge-no-such-logger.so"));
}

TEST_F(LoggerLibraryTest, AMissingFunctionIsLoggedOnceAndTheOthersStillWork) {
    // A library that exists but exports none of the analytics functions.
    LoggerLibrary::Use("libm.so.6");
    logger.onEvent("a", "@last");
    logger.onEvent("b", "@last");
    logger.onStart();
    // Three calls give two errors: the second onEvent meets a gap already logged, while onStart is
    // a new one.
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "has no logger_onEvent"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "has no logger_onStart"));
    EXPECT_EQ(LoggerLibrary::Peek(LoggerFunction::onEvent), nullptr);
    LoggerLibrary::Use(LoggerLibrary::kDefaultName);
    // Choosing another library must drop the remembered gap, or this would still be null.
    EXPECT_NE(LoggerLibrary::Get(LoggerFunction::onEvent), nullptr);
}

}  // namespace
}  // namespace splurge::Korvane
