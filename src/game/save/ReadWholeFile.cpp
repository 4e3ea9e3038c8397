/*
 * Reads a file in chunks through POSIX calls until end of file, closing the descriptor on success
 * and failure.
 */
#include "game/save/ReadWholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace splurge {

engine::Result<std::string> ReadWholeFile(const std::string& path) {
    using Answer = engine::Result<std::string>;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Answer::Failure("cannot open " + path + ": " + std::strerror(errno));
    std::string text;
    char buffer[16384];
    for (;;) {
        // A read interrupted by a signal (EINTR) matches no branch below, so the loop tries again.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            // Kept first, because close may overwrite errno.
            const int error = errno;
            ::close(fd);
            return Answer::Failure("cannot read " + path + ": " + std::strerror(error));
        }
    }
    ::close(fd);
    return text;
}

}  // namespace splurge
