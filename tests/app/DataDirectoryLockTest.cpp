/*
 * Tests the lock that keeps a data directory to one user at a time, first through
 * DataDirectoryLock::Take within one process, then between real game processes. The process test
 * starts a game, waits until it has printed something, and takes a Listing of the directory as the
 * state that no refused command may alter. It then kills the game and shows that the directory can
 * be used again.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>

#include "GameProcess.h"
#include "app/DataDirectoryLock.h"
#include "support/TempDir.h"

namespace splurge::testing {
namespace {

namespace fs = std::filesystem;
using Use = DataDirectoryLock::Use;

TEST(DataDirectoryLock, OneHolderAtATimeAndAReleasedLockIsFree) {
    testsupport::TempDir dir("splurge-lock");
    {
        // The inner scope ends this lock's life, which is what frees the directory for the last
        // Take.
        auto first = DataDirectoryLock::Take(dir.str(), Use::Writes);
        ASSERT_TRUE(first) << first.error();
        // Reading does not share the directory with a writer: both uses are refused. Holder and
        // rival are in the same process here, so a lock that only keeps other processes out, such
        // as a POSIX fcntl record lock, would fail this test.
        for (Use use : {Use::Writes, Use::Reads}) {
            auto second = DataDirectoryLock::Take(dir.str(), use);
            ASSERT_FALSE(second);
            EXPECT_NE(second.error().find("'" + dir.str() + "' is in use"), std::string::npos)
                << second.error();
        }
    }
    EXPECT_TRUE(DataDirectoryLock::Take(dir.str(), Use::Writes));
}

TEST(DataDirectoryLock, SomethingElseInPlaceOfTheLockFileIsAnErrorNotAWait) {
    testsupport::TempDir dir("splurge-lock");
    const fs::path lock = dir.path() / DataDirectoryLock::kFileName;
    // A plain open of a FIFO can block until the other end is opened, so the kind of file has to
    // be found out without waiting.
    ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
    auto fifo = DataDirectoryLock::Take(dir.str(), Use::Writes);
    ASSERT_FALSE(fifo);
    EXPECT_NE(fifo.error().find("is not a regular file"), std::string::npos) << fifo.error();
    fs::remove(lock);
    // The link's target does not exist. An open that followed the link and created the file would
    // make "elsewhere", which the last check rules out.
    fs::create_symlink(dir.path() / "elsewhere", lock);
    EXPECT_FALSE(DataDirectoryLock::Take(dir.str(), Use::Writes)) << "a link is not followed";
    EXPECT_FALSE(fs::exists(dir.path() / "elsewhere"));
}

TEST(DataDirectoryLock, AReaderOfADirectoryItMayNotWriteGoesOnWithoutALock) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    testsupport::TempDir dir("splurge-lock");
    // Read and execute let the owner list and enter the directory but not create the lock file in
    // it. A reader still gets a success; a writer gets an error.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(DataDirectoryLock::Take(dir.str(), Use::Reads));
    EXPECT_FALSE(DataDirectoryLock::Take(dir.str(), Use::Writes));
    fs::permissions(dir.path(), fs::perms::owner_all);
}

// Every entry under `dir` but the lock file, with its size, kind, inode and content.
std::map<std::string, std::string> Listing(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        // The lock file is left out, so that an attempt to take the lock may touch it without
        // counting as a change.
        if (entry.path().filename() == DataDirectoryLock::kFileName) continue;
        struct stat st {};
        ::lstat(entry.path().c_str(), &st);
        // The inode shows up a file replaced by an identical copy, which the content alone would
        // not.
        std::string what = std::to_string(st.st_ino) + " " + std::to_string(st.st_mode);
        // Only regular files are read; opening something like a FIFO could block.
        if (S_ISREG(st.st_mode)) {
            std::ifstream in(entry.path(), std::ios::binary);
            what += " " + std::string(std::istreambuf_iterator<char>(in), {});
        }
        // The map sorts by relative path, so two listings compare equal whatever order the
        // directory is walked in.
        out[fs::relative(entry.path(), dir).string()] = what;
    }
    return out;
}

// A second copy of the game (a double-clicked icon) and the save commands are refused while a game
// runs on the data directory, and change nothing in it; once the game is gone, even killed, the
// directory is free again.
TEST(DataDirectoryLock, ASecondGameOrASaveCommandOnADirectoryInUseIsRefusedAndChangesNothing) {
    testsupport::TempDir work("splurge-lock-game");
    const std::string data = (work.path() / "data").string();
    const fs::path script = work.path() / "long.txt";
    // The dump gives the test output to wait for, and the wait of 86400 seconds, a day of game
    // time, keeps the game busy while the other commands are tried.
    std::ofstream(script) << "wait 3\ndump\nwait 86400\n";
    const fs::path exportFile = work.path() / "import.scsavedata";
    std::ofstream(exportFile) << R"({"GameSetting":{"Data":1}})";
    const std::vector<std::string> game = {"--headless", "--data-dir", data,           "--clock",
                                           "1767225600", "--script",   script.string()};

    GameProcess first(work.path(), "first", game);
    // The listing must come after this, or files the first game makes while starting would look
    // like changes made by a refused command.
    ASSERT_TRUE(first.WaitForOutput("\n")) << first.err();
    const auto before = Listing(data);
    struct Case {
        const char* what;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"second game", game},
        {"import", {"--data-dir", data, "save", "import", exportFile.string()}},
        {"wipe", {"--data-dir", data, "save", "wipe", "--yes"}},
        {"export", {"--data-dir", data, "save", "export", work.str()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameProcess refused(work.path(), "refused", c.args);
        // Waiting first means that the output files are complete when they are read. The status is
        // 1, where a bad script gives 2.
        EXPECT_EQ(refused.Wait(), 1);
        EXPECT_NE((refused.out() + refused.err()).find("the data directory '" + data + "' is in use"),
                  std::string::npos)
            << refused.out() << refused.err();
        EXPECT_EQ(Listing(data), before);
    }
    // SIGKILL leaves the game no chance to clean up, so a lock that relied on its own exit code
    // would stay held.
    first.Signal(SIGKILL);
    // 128 + 9 = 137; waiting also makes sure that the process is gone before the next one starts.
    ASSERT_EQ(first.Wait(), 128 + SIGKILL);
    GameProcess after(work.path(), "after", {"--data-dir", data, "save", "import", exportFile.string()});
    EXPECT_EQ(after.Wait(), 0) << after.out() << after.err();
}

}  // namespace
}  // namespace splurge::testing
