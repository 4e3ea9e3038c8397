#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameProcess.h"
#include "engine/prefs/Prefs.h"
#include "support/TempDir.h"

namespace splurge::testing {
namespace {

namespace fs = std::filesystem;

// The player's statistics in an older copy, and a newer copy that is JSON with a counter but whose
// record holds members of the wrong kinds.
const std::string kIndex = R"({"Statistics":null,"saveCount":1})";
const std::string kGood =
    R"({"Data":{"notesThrown":7,"bestSurvivalTime":12.5,"gamesPlayed":3,"kills":4},"saveCount":5})";
const std::string kUnmappable =
    R"({"Data":{"notesThrown":-5,"bestSurvivalTime":1e300,"gamesPlayed":"x","kills":null},"saveCount":99})";

// A damaged newest copy of the statistics must not cost the player the progress an older copy
// holds: the game starts with the older copy's totals, a desk game adds to them, its saves go over
// the damaged copy, and the next start finds the new totals.
class OlderRecordTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        fs::create_directories(data());
        fs::permissions(data(), fs::perms::owner_all, fs::perm_options::replace);
        const std::string method = GetParam();
        if (method == "PlayerPrefs") {
            engine::Prefs prefs(data());
            prefs.SetString("AllFileName_First", kIndex);
            prefs.SetString("Statistics_First", kGood);
            prefs.SetString("Statistics_Second", kUnmappable);
            ASSERT_TRUE(prefs.Save());
        } else {
            const fs::path folder = data() / "File";
            fs::create_directories(folder);
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
            std::ofstream(folder / "AllFileName_First") << kIndex;
            std::ofstream(folder / "Statistics_First") << kGood;
            std::ofstream(folder / "Statistics_Second") << kUnmappable;
        }
    }
    GameProcess Run(const std::string& name, const std::string& script) {
        const fs::path file = work.path() / (name + ".txt");
        std::ofstream(file) << script;
        return GameProcess(
            work.path(), name,
            {"--headless", "--data-dir", data().string(), "--clock", "1767225600", "--script", file.string()},
            {std::string("SPLURGE_SAVING_METHOD=") + GetParam()});
    }
    fs::path data() const { return work.path() / "data"; }

    testsupport::TempDir work{"splurge-older-record"};
};

TEST_P(OlderRecordTest, TheOlderCopysStatisticsAreUsedSavedOnAndFoundAgain) {
    {
        GameProcess game = Run("played",
                               "frames 1\n"
                               "expect statistics.notesThrown 7\nexpect statistics.bestSurvivalTime 12.5\n"
                               "expect statistics.gamesPlayed 3\nexpect statistics.kills 4\n"
                               "wait 3\nclick ModeScatter\nwait 0.6\nclick TitleStart\nwait 0.5\n"
                               "tap button\nwait 2\nkey Escape\nwait 0.5\nclick PauseHome\nwait 4\n"
                               "expect statistics.notesThrown 8\nexpect statistics.gamesPlayed 4\nquit\n");
        ASSERT_EQ(game.Wait(), 0) << game.out() << game.err();
        const std::string log = game.out() + game.err();
        EXPECT_NE(log.find("Statistics数据使用了旧数据"), std::string::npos) << log;
        EXPECT_EQ(log.find("starting afresh"), std::string::npos) << log;
        // The first save goes over the copy that could not be read, not over the one used.
        const std::size_t firstSave = log.find("saved Statistics_");
        ASSERT_NE(firstSave, std::string::npos) << log;
        EXPECT_EQ(log.compare(firstSave, 25, "saved Statistics_Second ("), 0) << log.substr(firstSave, 60);
    }
    GameProcess restarted = Run("restarted",
                                "frames 1\n"
                                "expect statistics.notesThrown 8\nexpect statistics.bestSurvivalTime 12.5\n"
                                "expect statistics.gamesPlayed 4\nexpect statistics.kills 4\n");
    ASSERT_EQ(restarted.Wait(), 0) << restarted.out() << restarted.err();
    const std::string log = restarted.out() + restarted.err();
    EXPECT_EQ(log.find("数据使用了旧数据"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, OlderRecordTest, ::testing::Values("PlayerPrefs", "FileSaving"));

}  // namespace
}  // namespace splurge::testing
