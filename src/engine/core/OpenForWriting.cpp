/*
 * Opens regular files for writing and reports failures as values. OpenForWriting checks the path,
 * opens it, then checks the descriptor; WriteWholeFile builds on it, writes and closes. In Replace
 * mode the old content is gone once the open succeeds, before any byte is written.
 */
#include "engine/core/OpenForWriting.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

Status Refused(const std::string& path) {
    return Status::Failure(path + " is not a regular file; nothing was written to it");
}

}  // namespace

Result<int> OpenForWriting(const std::string& path, WriteMode mode, unsigned permissions) {
    using R = Result<int>;
    // A look before opening, so that a device is never opened; the descriptor is checked again.
    struct stat info {};
    // A failed stat falls through: open then creates a missing file or reports the error itself.
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return R::Failure(Refused(path).error());
    // Non-blocking, so that a FIFO put in place meanwhile cannot hold the open up.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK |
                      (mode == WriteMode::Append ? O_APPEND : O_TRUNC);
    const int fd = ::open(path.c_str(), flags, static_cast<mode_t>(permissions));
    if (fd < 0) {
        // ENXIO is what a non-blocking, write-only open of a FIFO without a reader gives.
        if (errno == EISDIR || errno == ENXIO) return R::Failure(Refused(path).error());
        return R::Failure("cannot open " + path + " for writing: " + std::strerror(errno));
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return R::Failure(Refused(path).error());
    }
    // The caller owns the descriptor from here and must close it.
    return fd;
}

Status WriteWholeFile(const std::string& path, std::string_view bytes, unsigned permissions) {
    Result<int> fd = OpenForWriting(path, WriteMode::Replace, permissions);
    if (!fd) return Status::Failure(fd.error());
    Status status;
    // One write may take fewer bytes than offered: 4 of 10 leaves 6 for the next round. After
    // EINTR the same bytes are offered again.
    while (!bytes.empty() && status) {
        const ssize_t n = ::write(*fd, bytes.data(), bytes.size());
        if (n >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(n));
        else if (errno != EINTR)
            status = Status::Failure("cannot write " + path + ": " + std::strerror(errno));
    }
    // Close can report a delayed write error; an earlier failure keeps its own text.
    if (::close(*fd) != 0 && status)
        status = Status::Failure("cannot write " + path + ": " + std::strerror(errno));
    return status;
}

}  // namespace engine
