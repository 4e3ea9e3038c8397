#include <gtest/gtest.h>

#include "game/ui/BuildConfig.h"
#include "support/LogCapture.h"

namespace splurge {
namespace {

TEST(BuildConfigTest, BuildPathPairsDevicesWithPathsOnFirstRead) {
    testsupport::LogCapture log;
    BuildConfig config;
    EXPECT_EQ(config.DateTime, (std::vector<int32_t>{0, 0}));
    config.device = {"Android", "Windows", "Android", "iOS"};
    config.path = {"out/android", "out/win", "out/other"};
    const BuildConfig::DevicePaths expected = {{"Android", "out/android"}, {"Windows", "out/win"}};
    EXPECT_EQ(config.BuildPath(), expected);
    EXPECT_EQ(log.lines().size(), 2u);  // the unpaired "iOS" and the repeated "Android"

    config.device = {"Linux"};
    config.path = {"out/linux"};
    EXPECT_EQ(config.BuildPath(), expected);  // kept from the first read
}

}  // namespace
}  // namespace splurge
