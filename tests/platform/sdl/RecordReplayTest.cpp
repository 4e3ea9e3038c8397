#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/sdl/GameRun.h"
#include "platform/sdl/WindowTestSupport.h"
#include "support/TempDir.h"

namespace splurge::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A session through the player's input path: the settings' slider, the desk toy with taps, a drag,
// the mouse on the button and dragging over the desk, a shake and the pause menu, and a focus loss;
// a dump after each part.
const char* const kSession =
    "wait 3\n"
    "click ModeSettings\n"
    "wait 0.5\n"
    "slide SettingsSound 0.3\n"
    "click SettingsClose\n"
    "wait 0.5\n"
    "dump\n"
    "click ModeScatter\n"
    "wait 0.6\n"
    "click TitleStart\n"
    "wait 0.5\n"
    "tap button\n"
    "tap button\n"
    "drag button 桌子 0.3\n"
    "mouse click button\n"
    "mouse down 640 442\n"
    "mouse move 700 436\n"
    "mouse move 760 430\n"
    "mouse up 760 430\n"
    "shake\n"
    "key Escape\n"
    "wait 0.4\n"
    "dump\n"
    "click PauseResume\n"
    "wait 1\n"
    "app pause\n"
    "app resume\n"
    "dump\n";

// Records a scripted session (in the window, or headless) and plays the recording back headless.
void ExpectRoundTrip(const fs::path& work, bool window) {
    std::ofstream(work / "session.txt") << kSession;
    const fs::path recording = work / "recording.txt";
    GameRun recorded = RunGame(work, "recorded",
                               {"--clock", "1767225600", "--size", "1280x720", "--script",
                                (work / "session.txt").string(), "--record", recording.string()},
                               !window);
    ASSERT_EQ(recorded.status, 0) << recorded.out;
    ASSERT_EQ(std::count(recorded.out.begin(), recorded.out.end(), '\n'), 3);
    const std::string text = ReadAll(recording);
    // The playback's arguments come first, then the raw events with their frames.
    EXPECT_EQ(text.substr(0, text.find('\n')), "# args: --clock 1767225600 --size 1280x720 --fps 60");
    EXPECT_NE(text.find("queue touch began 0 "), std::string::npos);
    EXPECT_NE(text.find("queue pointer 640 278\nqueue button 0 down\n"), std::string::npos) << "the mouse";
    EXPECT_NE(text.find("queue key Escape down\nframes 1\nqueue key Escape up\n"), std::string::npos);
    EXPECT_NE(text.find("queue app pause\n"), std::string::npos);
    EXPECT_EQ(text.find("click"), std::string::npos) << "the controls' names are not in a recording";

    GameRun played =
        RunGame(work, "played",
                {"--clock", "1767225600", "--size", "1280x720", "--script", recording.string()}, true);
    ASSERT_EQ(played.status, 0) << played.out;
    EXPECT_EQ(played.out, recorded.out);
}

TEST(RecordReplay, AHeadlessSessionPlayedBackGivesTheSameDumpLines) {
    testsupport::TempDir work("splurge-replay-headless");
    ExpectRoundTrip(work.path(), false);
}

TEST(RecordReplay, AWindowSessionPlayedBackHeadlessGivesTheSameDumpLines) {
    SPLURGE_SKIP_WITHOUT_DISPLAY();
    testsupport::TempDir work("splurge-replay-window");
    ExpectRoundTrip(work.path(), true);
}

TEST(RecordReplay, AnUnwritableRecordingIsABadCommandLine) {
    testsupport::TempDir work("splurge-replay-bad");
    std::ofstream(work.path() / "s.txt") << "frames 1\n";
    GameRun run = RunGame(work.path(), "bad",
                          {"--script", (work.path() / "s.txt").string(), "--record",
                           (work.path() / "no-such-dir" / "r.txt").string()},
                          true);
    EXPECT_EQ(run.status, 2);
}

}  // namespace
}  // namespace splurge::testing
