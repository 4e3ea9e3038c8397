/*
 * Checks that MakePrivateDirectories creates each missing level with mode 0700, leaves existing
 * directories alone and names the obstacle when it fails.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/core/PrivateDirectories.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

mode_t Mode(const fs::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    // The mask drops the file type bits and keeps the permissions along with setuid, setgid and
    // sticky.
    return st.st_mode & 07777;
}

// The data directory and its folders are the player's alone, whatever umask the game starts under.
TEST(PrivateDirectories, MissingDirectoriesAreMadeForTheirOwnerOnlyWhateverTheUmask) {
    testsupport::TempDir dir("splurge-private");
    fs::create_directory(dir.path() / "shared");
    fs::permissions(dir.path() / "shared", fs::perms(0755));
    // A umask of 0 removes nothing, and 0777 would strip even the owner's bits from a plain mkdir,
    // so 0700 must hold at both extremes.
    for (mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0777}}) {
        SCOPED_TRACE(mask);
        // The umask belongs to the whole process, so it is restored before the ASSERT, which may
        // leave the test early.
        const mode_t previous = ::umask(mask);
        const fs::path made = dir.path() / "shared" / ("data" + std::to_string(mask)) / "File";
        const Status status = MakePrivateDirectories(made.string());
        ::umask(previous);
        ASSERT_TRUE(status) << status.error();
        EXPECT_EQ(Mode(made), 0700u);
        EXPECT_EQ(Mode(made.parent_path()), 0700u);
    }
    EXPECT_EQ(Mode(dir.path() / "shared"), 0755u) << "a directory that was there is left as it is";
    EXPECT_TRUE(MakePrivateDirectories((dir.path() / "shared").string() + "/"));

    // A regular file in the middle of the path cannot be passed through, and the error must name
    // it.
    std::ofstream(dir.path() / "file") << "x";
    const Status blocked = MakePrivateDirectories((dir.path() / "file" / "data").string());
    ASSERT_FALSE(blocked);
    EXPECT_NE(blocked.error().find((dir.path() / "file").string()), std::string::npos) << blocked.error();
}

}  // namespace
}  // namespace engine
