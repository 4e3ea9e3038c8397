#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "support/ScreenLayout.h"
#include "support/TempDir.h"

namespace splurge {
namespace {

using testsupport::LayoutFaults;
using testsupport::ReadTour;
using testsupport::Shape;

// The dump lines of one headless run of a tour, as `splurge --headless --size WxH --script TOUR`.
std::vector<std::string> Dumps(const std::string& tour, Shape shape, const std::string& language,
                               const std::vector<std::string>& more = {}) {
    testsupport::TempDir dir("splurge-layout");
    std::vector<std::string> args{"--headless",
                                  "--data-dir",
                                  dir.str() + "/data",
                                  "--clock",
                                  "1767225600",
                                  "--size",
                                  std::to_string(shape.width) + "x" + std::to_string(shape.height),
                                  "--lang",
                                  language,
                                  "--script",
                                  testsupport::ScreensDir() + "/" + tour};
    args.insert(args.end(), more.begin(), more.end());
    auto cl = ParseCommandLine(args);
    EXPECT_TRUE(cl) << cl.error();
    if (!cl) return {};
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int status = RunHeadless(*cl);
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0) << err.substr(err.size() > 2000 ? err.size() - 2000 : 0);
    std::vector<std::string> dumps;
    std::size_t start = 0;
    for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
        if (out[start] == '{') dumps.push_back(out.substr(start, end - start));
    return dumps;
}

void ExpectSoundLayouts(const std::string& tour, Shape shape, const std::string& language,
                        const std::vector<std::string>& more = {}) {
    SCOPED_TRACE(tour + " " + language + " " + std::to_string(shape.width) + "x" +
                 std::to_string(shape.height));
    const auto stops = ReadTour(testsupport::ReadFile(testsupport::ScreensDir() + "/" + tour));
    const auto dumps = Dumps(tour, shape, language, more);
    ASSERT_EQ(dumps.size(), stops.size());
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        auto found = LayoutFaults(dumps[i], stops[i], shape.width, shape.height);
        faults.insert(faults.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// Every screen of the game, at the shapes of the phones, windows and screens it runs on and in
// both languages: the controls a pointer can reach lie inside the screen, none overlaps another,
// and the money button and the gun's load zone are free where they are played.
TEST(ScreenLayout, EveryScreenFitsEveryShapeInBothLanguages) {
    for (const Shape& shape : testsupport::kShapes)
        for (const char* language : {"cn", "en"}) ExpectSoundLayouts("tour.txt", shape, language);
}

TEST(ScreenLayout, ShapesBetweenFitToo) {
    for (const Shape& shape : testsupport::kShapesBetween) ExpectSoundLayouts("tour.txt", shape, "cn");
}

// The TapTap channel's login panel and its refusal of a minor.
TEST(ScreenLayout, TheLoginPanelAndItsRefusalFitEveryShape) {
    setenv("SPLURGE_TAP_ANTI_ID", "layout-client", 1);
    setenv("SPLURGE_TAP_ANTI_TOKEN", "layout-client-token", 1);
    for (const Shape& shape : testsupport::kShapes)
        ExpectSoundLayouts("login.txt", shape, "en", {"--channel", "taptap"});
    unsetenv("SPLURGE_TAP_ANTI_ID");
    unsetenv("SPLURGE_TAP_ANTI_TOKEN");
}

}  // namespace
}  // namespace splurge
