/*
 * Checks that writing replaces or extends regular files and refuses other kinds of path without
 * blocking. OpenForWriting returns a descriptor that the caller must close, while WriteWholeFile
 * does the whole job from a path and bytes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/OpenForWriting.h"
#include "support/FifoReleaser.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(OpenForWriting, ARegularFileIsWrittenAnewOrAppendedTo) {
    testsupport::TempDir dir("splurge-write");
    const fs::path file = dir.path() / "out.txt";
    ASSERT_TRUE(WriteWholeFile(file.string(), "first"));
    // The second text is shorter than the first, so a file that was not truncated would read
    // "newst".
    ASSERT_TRUE(WriteWholeFile(file.string(), "new"));
    EXPECT_EQ(Read(file), "new");
    Result<int> fd = OpenForWriting(file.string(), WriteMode::Append);
    ASSERT_TRUE(fd) << fd.error();
    ASSERT_EQ(::write(*fd, "+", 1), 1);
    ::close(*fd);
    EXPECT_EQ(Read(file), "new+");
}

// Anything but a regular file is refused at once: no wait for a FIFO's reader, no device opened.
TEST(OpenForWriting, ADirectoryFifoOrDeviceIsAnErrorNeverAWait) {
    testsupport::TempDir dir("splurge-write");
    const fs::path fifo = dir.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    testsupport::FifoDrain drain(fifo.string());
    for (const fs::path& path : {fifo, dir.path(), fs::path("/dev/null")}) {
        SCOPED_TRACE(path);
        // Both modes must refuse each path with the same message, and WriteWholeFile must fail on
        // it too.
        for (WriteMode mode : {WriteMode::Replace, WriteMode::Append}) {
            Result<int> fd = OpenForWriting(path.string(), mode);
            ASSERT_FALSE(fd);
            EXPECT_EQ(fd.error(), path.string() + " is not a regular file; nothing was written to it");
        }
        EXPECT_FALSE(WriteWholeFile(path.string(), "x"));
    }
    // No byte may have reached the FIFO, even with the drain set up on it.
    EXPECT_EQ(drain.drained(), 0u);
}

}  // namespace
}  // namespace engine
