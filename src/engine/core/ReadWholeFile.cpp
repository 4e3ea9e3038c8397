#include "engine/core/ReadWholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

using Answer = ReadResult<std::optional<std::string>>;

std::string TooLargeText(const std::string& path, std::size_t maxBytes) {
    return path + " is larger than " + std::to_string(maxBytes) + " bytes";
}

// Closes the descriptor on every way out.
struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

Answer ReadFileIfExists(const std::string& path, std::size_t maxBytes) {
    // A look before opening, so that devices are never opened; the descriptor is checked again
    // below, in case the path changed in between.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return std::optional<std::string>();
        return Answer::Failure(ReadFailure::Unreadable, "cannot open " + path + ": " + std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode))
        return Answer::Failure(ReadFailure::NotRegularFile, path + " is not a regular file");

    // Non-blocking, so that a pipe put in place meanwhile cannot hold the open up.
    FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    if (file.fd < 0) {
        if (errno == ENOENT) return std::optional<std::string>();
        return Answer::Failure(ReadFailure::Unreadable, "cannot open " + path + ": " + std::strerror(errno));
    }
    if (::fstat(file.fd, &info) != 0)
        return Answer::Failure(ReadFailure::Unreadable, "cannot read " + path + ": " + std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        return Answer::Failure(ReadFailure::NotRegularFile, path + " is not a regular file");
    if (info.st_size > 0 && static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return Answer::Failure(ReadFailure::TooLarge, TooLargeText(path, maxBytes));

    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    // The size is only a hint (the file may grow while it is read, and some report none), so the
    // limit is kept while reading too.
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n > 0) {
            if (static_cast<std::size_t>(n) > maxBytes - text.size())
                return Answer::Failure(ReadFailure::TooLarge, TooLargeText(path, maxBytes));
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            return Answer::Failure(ReadFailure::Unreadable,
                                   "cannot read " + path + ": " + std::strerror(errno));
        }
    }
    return std::optional<std::string>(std::move(text));
}

ReadResult<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    using R = ReadResult<std::string>;
    auto read = ReadFileIfExists(path, maxBytes);
    if (!read) return R::Failure(read.failure(), read.error());
    if (!*read)
        return R::Failure(ReadFailure::NotFound, "cannot open " + path + ": " + std::strerror(ENOENT));
    return std::move(**read);
}

}  // namespace engine
