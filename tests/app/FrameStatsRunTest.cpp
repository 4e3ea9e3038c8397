#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "HeadlessGame.h"
#include "support/TempDir.h"

namespace splurge {
namespace {

// Headless, --frame-stats times each frame's update and prints the window's line at exit; without
// it there is no such line.
TEST(FrameStatsRun, AHeadlessRunPrintsTheLineOfItsFrames) {
    testsupport::TempDir dir{"splurge-frame-stats"};
    std::ofstream(dir.path() / "script.txt") << "frames 30\nwait 0.5\n";
    const HeadlessOutcome timed =
        RunHeadlessGame(dir.path() / "data", dir.path() / "script.txt", "", {"--frame-stats"});
    EXPECT_EQ(timed.status, 0) << timed.err;
    const std::regex line(
        R"(frame-stats n=60 p50=\d+\.\d\dms p95=\d+\.\d\dms p99=\d+\.\d\dms max=\d+\.\d\dms\n)");
    EXPECT_TRUE(std::regex_search(timed.err, line)) << timed.err;

    const HeadlessOutcome plain = RunHeadlessGame(dir.path() / "data", dir.path() / "script.txt");
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.err.find("frame-stats"), std::string::npos);
}

}  // namespace
}  // namespace splurge
