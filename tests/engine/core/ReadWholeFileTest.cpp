/*
 * Checks that whole files are read byte for byte up to a size limit, and that each refusal carries
 * a failure kind and a message. ReadWholeFile treats a missing file as a failure, while
 * ReadFileIfExists turns that one case into a success without contents. The fixture supplies a
 * temporary directory, and its Path and Write helpers make the names and files within it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/ReadWholeFile.h"
#include "support/FifoReleaser.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ReadWholeFileTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return (dir.path() / name).string(); }
    std::string Write(const char* name, const std::string& bytes) const {
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before its path is returned.
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }

    testsupport::TempDir dir{"splurge-read"};
};

TEST_F(ReadWholeFileTest, ReadsRegularFilesUpToTheLimit) {
    // The explicit length keeps the bytes after the embedded NUL; without it the string would end
    // at "ten".
    const std::string bytes("ten\0bytes!", 10);
    const std::string file = Write("ten", bytes);
    auto all = ReadWholeFile(file);
    ASSERT_TRUE(all) << all.error();
    EXPECT_EQ(*all, bytes);
    // The limit is inclusive: ten bytes pass a limit of 10, while the eleven-byte file in the next
    // test fails it.
    auto atLimit = ReadWholeFile(file, 10);
    ASSERT_TRUE(atLimit) << atLimit.error();
    EXPECT_EQ(*atLimit, bytes);
    fs::create_symlink(file, Path("link"));
    EXPECT_TRUE(ReadWholeFile(Path("link"), 10)) << "a link to a regular file is read";
}

TEST_F(ReadWholeFileTest, RefusesWhatIsNotARegularFileOrTooLarge) {
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    fs::create_directory(Path("folder"));
    // The kind of file is judged after following the link, so a link to a device is refused like
    // the device itself.
    fs::create_symlink("/dev/zero", Path("zero"));
    Write("eleven", "eleven byte");
    testsupport::FifoReleaser releaser(Path("fifo"));
    // The text is compared as a prefix, because a failed open adds the system's own reason after
    // it. A path below a regular file counts as Unreadable, not NotFound: something is there, but
    // it is no directory.
    struct Case {
        std::string path;
        std::size_t limit;
        ReadFailure failure;
        std::string text;
    } cases[] = {
        {Path("fifo"), kMaxFileBytes, ReadFailure::NotRegularFile, Path("fifo") + " is not a regular file"},
        {Path("folder"), kMaxFileBytes, ReadFailure::NotRegularFile,
         Path("folder") + " is not a regular file"},
        {"/dev/zero", kMaxFileBytes, ReadFailure::NotRegularFile, "/dev/zero is not a regular file"},
        {Path("zero"), kMaxFileBytes, ReadFailure::NotRegularFile, Path("zero") + " is not a regular file"},
        {Path("eleven"), 10, ReadFailure::TooLarge, Path("eleven") + " is larger than 10 bytes"},
        // Files of /proc report no size: the limit holds while reading.
        {"/proc/self/status", 10, ReadFailure::TooLarge, "/proc/self/status is larger than 10 bytes"},
        {Path("missing"), kMaxFileBytes, ReadFailure::NotFound, "cannot open " + Path("missing") + ": "},
        {Path("eleven") + "/below", kMaxFileBytes, ReadFailure::Unreadable, "cannot open " + Path("eleven")},
    };
    for (const Case& c : cases) {
        auto read = ReadWholeFile(c.path, c.limit);
        ASSERT_FALSE(read) << c.path;
        EXPECT_EQ(read.failure(), c.failure) << c.path;
        EXPECT_TRUE(read.error().starts_with(c.text)) << read.error();
    }
}

TEST_F(ReadWholeFileTest, IfExistsGivesNothingOnlyForAMissingFile) {
    auto missing = ReadFileIfExists(Path("missing"));
    ASSERT_TRUE(missing) << missing.error();
    // The result succeeds but the optional inside it is empty, which tells a missing file from an
    // empty one, whose optional holds "".
    EXPECT_FALSE(*missing);
    auto empty = ReadFileIfExists(Write("empty", ""));
    ASSERT_TRUE(empty && *empty);
    EXPECT_EQ(**empty, "");
    fs::create_directory(Path("folder"));
    auto folder = ReadFileIfExists(Path("folder"));
    ASSERT_FALSE(folder);
    EXPECT_EQ(folder.failure(), ReadFailure::NotRegularFile);
}

TEST_F(ReadWholeFileTest, UnreadableFilesSayWhy) {
    // Root can open a file whatever its mode, so the refusal expected below would not happen.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    const std::string file = Write("secret", "x");
    fs::permissions(file, fs::perms::none);
    auto read = ReadWholeFile(file);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.failure(), ReadFailure::Unreadable);
    EXPECT_EQ(read.error(), "cannot open " + file + ": Permission denied");
}

}  // namespace
}  // namespace engine
