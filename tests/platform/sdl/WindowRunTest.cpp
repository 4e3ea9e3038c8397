#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <fstream>
#include <regex>

#include "platform/sdl/GameRun.h"
#include "platform/sdl/WindowTestSupport.h"
#include "support/TempDir.h"

namespace splurge::testing {
namespace {

namespace fs = std::filesystem;

// One run of the game with a script, in a window or headless, as `splurge [--headless] --script`
// does.
GameRun RunScript(const fs::path& work, const std::string& script, bool headless,
                  const std::string& name = "run") {
    const fs::path file = work / (name + ".txt");
    std::ofstream(file) << script;
    return RunGame(work, name, {"--clock", "1767225600", "--size", "1280x720", "--script", file.string()},
                   headless);
}

std::string WithoutScreenshots(const std::string& script) {
    return std::regex_replace(script, std::regex("screenshot [^\n]*\n"), "");
}

// The quit dialog over the mode selection: the start of the game as it stands.
std::string DialogScript(const fs::path& dir) {
    return "wait 3\n"
           "dump\n"
           "screenshot " +
           (dir / "select.png").string() +
           "\n"
           "key Escape\n"
           "wait 0.5\n"
           "dump\n"
           "screenshot " +
           (dir / "dialog.png").string() +
           "\n"
           "click WrongButton\n"
           "wait 0.4\n"
           "dump\n";
}

TEST(WindowRun, AScriptGivesTheSameDumpLinesWithAndWithoutTheWindowAndItsScreenshotsShowTheGame) {
    SPLURGE_SKIP_WITHOUT_DISPLAY();
    testsupport::TempDir work("splurge-window-run");
    const std::string script = DialogScript(work.path());
    GameRun window = RunScript(work.path(), script, false, "window");
    GameRun headless = RunScript(work.path(), WithoutScreenshots(script), true, "headless");
    ASSERT_EQ(window.status, 0) << window.out;
    ASSERT_EQ(headless.status, 0) << headless.out;
    EXPECT_EQ(std::count(window.out.begin(), window.out.end(), '\n'), 3);
    EXPECT_EQ(window.out, headless.out);

    auto select = ReadPng(work.path() / "select.png");
    auto dialog = ReadPng(work.path() / "dialog.png");
    ASSERT_TRUE(select && dialog);
    KeepShot(work.path() / "dialog.png", "game-dialog.png");
    for (const auto* shot : {select.get(), dialog.get()}) {
        EXPECT_EQ(shot->width(), 1280);
        EXPECT_EQ(shot->height(), 720);
        EXPECT_GT(DistinctColours(*shot), 8) << "a uniform frame";
    }
    // The dialog's Chinese question stands in the middle of the upper half of the dialog.
    EXPECT_GT(DifferingPixels(*select, *dialog, engine::Rect(440, 380, 400, 70)), 300);
}

TEST(WindowRun, ScreenshotIsABadLineHeadless) {
    testsupport::TempDir work("splurge-window-run");
    GameRun headless = RunScript(work.path(), "frames 1\nscreenshot shot.png\n", true);
    EXPECT_EQ(headless.status, 2);
}

// The mixed sound of a run under SDL's disk driver, as 32-bit float stereo samples.
std::vector<float> RecordSound(const fs::path& work, const std::string& script, const std::string& name,
                               const std::string& prefs = {}) {
    const fs::path raw = work / (name + ".raw");
    if (!prefs.empty()) {
        fs::create_directories(work / (name + "-data"));
        std::ofstream(work / (name + "-data") / "prefs.json") << prefs;
    }
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    GameRun run = RunScript(work, script, false, name);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_DISKAUDIOFILE");
    EXPECT_EQ(run.status, 0);
    std::vector<float> samples;
    std::ifstream in(raw, std::ios::binary);
    float s;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
    return samples;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

// The stored settings with both volumes at 0, as the settings panel would leave them.
const char* const kSilentPrefs =
    R"({"AllFileName_First":"{\"GameSetting\":null,\"saveCount\":1}",)"
    R"("GameSetting_First":"{\"Data\":{\"soundVolume\":0.0,\"musicVolume\":0.0,\"language\":\"cn\",)"
    R"(\"resolution\":2,\"targetFps\":60,\"openScreenEffect\":true,\"shake\":false,)"
    R"(\"inputTransparent\":0.800000011920929,\"inputSize\":0.5,\"inputPosition\":0.5,)"
    R"(\"alreadySetLanguage\":false,\"OnRefreshSettingEvent\":null},\"saveCount\":2}"})";

// Plays the script twice, with the default settings and with both volumes at 0: the first is heard,
// the second is exact silence.
void ExpectHeardThenSilentAtZeroVolume(const fs::path& dir, const std::string& script,
                                       const std::string& name) {
    const std::vector<float> heard = RecordSound(dir, script, name);
    ASSERT_GT(heard.size(), 48000u) << "the disk driver wrote less than half a second";
    EXPECT_GT(Peak(heard), 0.05f);
    const std::vector<float> silent = RecordSound(dir, script, "silent-" + name, kSilentPrefs);
    ASSERT_GT(silent.size(), 48000u);
    EXPECT_EQ(Peak(silent), 0.0f);
}

TEST(WindowRun, ClicksAreHeardAndBothVolumesAtZeroAreSilent) {
    SPLURGE_SKIP_WITHOUT_DISPLAY();
    testsupport::TempDir work("splurge-window-sound");
    // The dialog's buttons click with the common button sound.
    const std::string script = "key Escape\nwait 0.4\nclick WrongButton\nwait 0.5\n";
    ExpectHeardThenSilentAtZeroVolume(work.path(), script, "heard");
}

// The money button's click is the scene's own source, no sound record: it follows the sound volume
// all the same, so both volumes at 0 give exact silence while the desk toy is played.
TEST(WindowRun, TheMoneyButtonsClickFollowsTheVolumeSettings) {
    SPLURGE_SKIP_WITHOUT_DISPLAY();
    testsupport::TempDir work("splurge-window-sound");
    std::string script = "wait 3\nclick ModeScatter\nwait 0.6\nclick TitleStart\nwait 0.5\n";
    for (int i = 0; i < 3; ++i) script += "tap button\nwait 0.2\n";
    ExpectHeardThenSilentAtZeroVolume(work.path(), script, "taps");
}

// The mode selection has its music from the moment it shows after the (silent) splash. The disk
// driver writes in real time, from before the first frame: the first second is the splash's, and
// the last one, whatever the machine's speed, the mode selection's.
TEST(WindowRun, TheModeSelectionHasMusic) {
    SPLURGE_SKIP_WITHOUT_DISPLAY();
    testsupport::TempDir work("splurge-window-music");
    const std::vector<float> heard = RecordSound(work.path(), "wait 6\n", "music");
    constexpr std::size_t kSecond = 48000 * 2;  // stereo samples at the mixer's rate
    ASSERT_GT(heard.size(), 5 * kSecond);
    EXPECT_EQ(Peak(std::vector<float>(heard.begin(), heard.begin() + kSecond)), 0.0f);
    EXPECT_GT(Peak(std::vector<float>(heard.end() - kSecond, heard.end())), 0.02f);
}

}  // namespace
}  // namespace splurge::testing
