/*
 * Runs the game headless as a separate process against output paths that cannot serve as ordinary
 * files, and checks its exit status and messages. The fixture writes a short script and builds the
 * argument list, to which a test adds its own options. The FIFO and its drain must exist before
 * the game starts, and the drain is read only after Wait has returned, so its count covers the
 * whole run.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameProcess.h"
#include "support/FifoReleaser.h"
#include "support/TempDir.h"

namespace splurge::testing {
namespace {

namespace fs = std::filesystem;

// A file the game writes or appends to that is a FIFO is an error, never a wait: play goes on
// (the analytics file), or the run is refused before it starts (a recording).
class UnwritableFilesTest : public ::testing::Test {
protected:
    std::vector<std::string> Game(const std::vector<std::string>& more) const {
        const fs::path script = work.path() / "play.txt";
        // The temporary stream is closed at the end of this statement, so the whole script is on
        // disk before the game is started with its path.
        std::ofstream(script) << "wait 3\nclick ModeScatter\nwait 1\ndump\n";
        std::vector<std::string> args = {"--headless", "--data-dir", data.string(),  "--clock",
                                         "1767225600", "--script",   script.string()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }

    testsupport::TempDir work{"splurge-unwritable"};
    // Built from work, so it must stay declared after it. The directory itself is not created
    // here; the analytics test does that before placing the FIFO in it.
    fs::path data = work.path() / "data";
};

TEST_F(UnwritableFilesTest, AnAnalyticsFileThatIsAFifoIsAnErrorAndPlayGoesOn) {
    fs::create_directories(data);
    const fs::path fifo = data / "analytics.jsonl";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    testsupport::FifoDrain drain(fifo.string());
    GameProcess game(work.path(), "game", Game({}));
    EXPECT_EQ(game.Wait(), 0) << game.err();
    EXPECT_NE(game.out().find("\"state\":\"Title\""), std::string::npos) << game.out();
    EXPECT_NE(game.err().find("ERROR analytics: cannot append to analytics.jsonl in " + data.string()),
              std::string::npos)
        << game.err();
    EXPECT_EQ(drain.drained(), 0u) << "the reports went into the FIFO";
}

TEST_F(UnwritableFilesTest, ARecordingThatIsAFifoOrADirectoryIsRefusedBeforeTheRunStarts) {
    const fs::path fifo = work.path() / "recording.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    testsupport::FifoDrain drain(fifo.string());
    // Both targets exist already but neither is a regular file, and the same message is expected
    // for each.
    for (const fs::path& target : {fifo, work.path()}) {
        SCOPED_TRACE(target);
        GameProcess game(work.path(), "game", Game({"--record", target.string()}));
        EXPECT_EQ(game.Wait(), 2) << game.err();
        EXPECT_EQ(game.err(), "splurge: cannot write the recording: " + target.string() +
                                  " is not a regular file; nothing was written to it\n");
    }
    EXPECT_EQ(drain.drained(), 0u);
}

}  // namespace
}  // namespace splurge::testing
