/*
 * Takes an flock on a file in the data directory and ties it to an object that owns the
 * descriptor. Take opens the file, checks what it opened and then locks it; closing the descriptor
 * gives the lock back. An fd_ of -1 means that the object holds no lock, as after a move or for a
 * reader that found no lock file.
 */
#include "app/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "app/Script.h"

namespace splurge {

engine::Result<DataDirectoryLock> DataDirectoryLock::Take(const std::string& dataDir, Use use) {
    using R = engine::Result<DataDirectoryLock>;
    const std::string path = dataDir + "/" + kFileName;
    const auto failed = [&](const std::string& why) {
        return R::Failure("cannot lock the data directory " + Quoted(dataDir) + ": " + why);
    };
    // Close-on-exec, so that a child (the address opener) cannot hold the lock after the game ends;
    // no links followed and no blocking open, whatever was put in the lock file's place.
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
    if (fd < 0 && use == Use::Reads && (errno == EACCES || errno == EROFS)) {
        // Without O_CREAT and read-only, which is enough for flock: a reader still respects a lock
        // file that exists.
        fd = ::open(path.c_str(), O_RDONLY | kFlags);
        if (fd < 0 && errno == ENOENT) return DataDirectoryLock(-1);
    }
    if (fd < 0) return failed(path + ": " + std::strerror(errno));
    // From here on the object owns the descriptor, so each early return below closes it.
    DataDirectoryLock lock(fd);
    struct stat info {};
    // A non-blocking open can succeed on a FIFO, so the type is checked on the open descriptor.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return failed(path + " is not a regular file");
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return R::Failure("the data directory " + Quoted(dataDir) +
                              " is in use by another game or save command; nothing was done");
        return failed(std::strerror(errno));
    }
    return lock;
}

DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

DataDirectoryLock& DataDirectoryLock::operator=(DataDirectoryLock&& other) noexcept {
    // Without this test a self-move would close the descriptor and drop the lock.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DataDirectoryLock::~DataDirectoryLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace splurge
