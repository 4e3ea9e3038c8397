#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdl/WindowTestSupport.h"
#include "support/ScreenLayout.h"
#include "support/TempDir.h"

extern char** environ;

namespace splurge::testing {
namespace {

namespace fs = std::filesystem;

// One run of the program in its window on a virtual display of the shape's size, started at once.
struct WindowRun {
    testsupport::Shape shape;
    fs::path dir;
    pid_t pid = 0;
    std::string size() const { return std::to_string(shape.width) + "x" + std::to_string(shape.height); }
    fs::path shot(const std::string& screen) const { return dir / (size() + "-" + screen + ".png"); }
};

void Start(WindowRun& run, const std::string& tour, const std::vector<testsupport::ScreenStop>& stops,
           const char* language) {
    fs::create_directories(run.dir);
    // The tour with a screenshot after every dump, named by the shape and the screen.
    std::string script;
    std::size_t next = 0;
    std::istringstream lines(tour);
    for (std::string line; std::getline(lines, line);) {
        script += line + "\n";
        if (line == "dump" && next < stops.size())
            script += "screenshot " + run.shot(stops[next++].name).string() + "\n";
    }
    std::ofstream(run.dir / "tour.txt") << script;
    const std::string display = std::string(SPLURGE_SOURCE_ASSETS_DIR) + "/../scripts/with-xvfb.sh";
    const std::string screen = run.size() + "x24", data = (run.dir / "data").string(),
                      file = (run.dir / "tour.txt").string(), out = (run.dir / "out.txt").string(),
                      err = (run.dir / "err.txt").string(), size = run.size();
    const char* argv[] = {display.c_str(), "-s",      screen.c_str(), SPLURGE_BINARY, "--data-dir",
                          data.c_str(),    "--clock", "1767225600",   "--size",       size.c_str(),
                          "--fps",         "10",      "--lang",       language,       "--script",
                          file.c_str(),    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    EXPECT_EQ(posix_spawn(&run.pid, display.c_str(), &actions, nullptr, const_cast<char**>(argv), environ),
              0);
    posix_spawn_file_actions_destroy(&actions);
}

// The tour of every screen played by the program in its window at each of the four shapes, the
// four at once (each on a virtual display of its own, at 10 frames a second, since the tour plays in
// real time): each screen's screenshot shows the game at the window's size and is kept where
// SPLURGE_TEST_SHOTS says, to be looked at; the window's dumps pass the same layout checks as
// headless ones. The languages take turns, so that both are seen.
TEST(ScreenShapesWindow, EveryScreenIsShownAtEveryShape) {
    if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "no Xvfb to open the windows on";
    const std::string tour = testsupport::ReadFile(testsupport::ScreensDir() + "/tour.txt");
    const auto stops = testsupport::ReadTour(tour);
    ASSERT_FALSE(stops.empty());
    testsupport::TempDir work("splurge-shapes");
    std::vector<WindowRun> runs;
    for (const testsupport::Shape& shape : testsupport::kShapes)
        runs.push_back({shape, work.path() / std::to_string(runs.size())});
    for (std::size_t i = 0; i < runs.size(); ++i) Start(runs[i], tour, stops, i % 2 ? "en" : "cn");
    for (WindowRun& run : runs) {
        SCOPED_TRACE(run.size());
        int status = 0;
        ASSERT_EQ(waitpid(run.pid, &status, 0), run.pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << testsupport::ReadFile((run.dir / "err.txt").string()).substr(0, 4000);
        std::vector<std::string> dumps;
        std::istringstream out(testsupport::ReadFile((run.dir / "out.txt").string()));
        for (std::string line; std::getline(out, line);)
            if (!line.empty() && line[0] == '{') dumps.push_back(line);
        ASSERT_EQ(dumps.size(), stops.size());
        for (std::size_t i = 0; i < stops.size(); ++i) {
            EXPECT_EQ(testsupport::LayoutFaults(dumps[i], stops[i], run.shape.width, run.shape.height),
                      std::vector<std::string>{});
            auto picture = ReadPng(run.shot(stops[i].name));
            ASSERT_TRUE(picture) << run.shot(stops[i].name);
            EXPECT_EQ(picture->width(), run.shape.width);
            EXPECT_EQ(picture->height(), run.shape.height);
            EXPECT_GT(DistinctColours(*picture), 8) << stops[i].name << ": a uniform frame";
            KeepShot(run.shot(stops[i].name), run.shot(stops[i].name).filename().string());
        }
    }
}

}  // namespace
}  // namespace splurge::testing
