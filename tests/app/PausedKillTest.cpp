#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "GameProcess.h"
#include "engine/json/JsonReader.h"
#include "engine/prefs/Prefs.h"
#include "support/TempDir.h"

namespace splurge::testing {
namespace {

namespace fs = std::filesystem;

// A phone kills a paused app without another word: what the game knew when it was paused must be
// on disk. A shooting game played to its end, the application paused, and the process killed: the
// next start finds the best time (in the preference store and the statistics) and the teaching flag.
class PausedKillTest : public ::testing::TestWithParam<const char*> {
protected:
    std::string Script(const std::string& name, const std::string& text) const {
        const fs::path file = work.path() / name;
        std::ofstream(file) << text;
        return file.string();
    }
    std::vector<std::string> Args(const std::string& script) const {
        return {"--headless", "--data-dir", data(), "--clock", "1767225600", "--script", script};
    }
    std::string data() const { return (work.path() / "data").string(); }

    testsupport::TempDir work{"splurge-paused-kill"};
};

// Member `name` of the object `value`; null when there is none.
const engine::JsonValue* Member(const engine::JsonValue* value, const char* name) {
    return value && value->isObject() ? value->asObject().Find(name) : nullptr;
}

// The game's time may run on for the frame in which the game ends.
constexpr double kFrame = 1.0 / 60 + 1e-4;

double Number(const engine::JsonValue* value) {
    return value && value->isNumber() ? value->asDouble() : -1;
}

TEST_P(PausedKillTest, TheBestTimeAndTheTeachingFlagOutliveAKillAfterThePause) {
    const std::vector<std::string> env = {std::string("SPLURGE_SAVING_METHOD=") + GetParam()};
    double survived = 0;
    {
        // The dump after the pause says the pause is over; the long wait is never reached.
        GameProcess game(work.path(), "played",
                         Args(Script("play.txt",
                                     "wait 3\nclick ModeShoot\nwait 0.6\nclick TeachClose\nwait 40\n"
                                     "expect shoot.isGameOver true\napp pause\ndump\nwait 86400\n")),
                         env);
        ASSERT_TRUE(game.WaitForOutput("\n")) << game.err();
        game.Signal(SIGKILL);
        ASSERT_EQ(game.Wait(), 128 + SIGKILL);
        auto dump = engine::ParseJson(game.out());
        ASSERT_TRUE(dump) << game.out();
        survived = Number(Member(Member(&*dump, "shoot"), "time"));
        ASSERT_GT(survived, 1);
    }
    {
        engine::Prefs prefs(data(), engine::PrefsOptions{.readOnly = true});
        EXPECT_NEAR(prefs.GetFloat("baseScore"), survived, kFrame);
        EXPECT_EQ(prefs.GetInt("teach"), 1);
    }
    GameProcess restarted(work.path(), "restarted", Args(Script("restart.txt", "frames 1\ndump\n")), env);
    ASSERT_EQ(restarted.Wait(), 0) << restarted.err();
    auto dump = engine::ParseJson(restarted.out());
    ASSERT_TRUE(dump) << restarted.out();
    EXPECT_NEAR(Number(Member(Member(&*dump, "statistics"), "bestSurvivalTime")), survived, kFrame)
        << restarted.out();
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, PausedKillTest, ::testing::Values("PlayerPrefs", "FileSaving"));

}  // namespace
}  // namespace splurge::testing
