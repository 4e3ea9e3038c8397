#include "engine/core/ReadWholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

Result<std::optional<std::string>> ReadFileIfExists(const std::string& path) {
    using Answer = Result<std::optional<std::string>>;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::optional<std::string>();
        return Answer::Failure("cannot open " + path + ": " + std::strerror(errno));
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            const int error = errno;
            ::close(fd);
            return Answer::Failure("cannot read " + path + ": " + std::strerror(error));
        }
    }
    ::close(fd);
    return std::optional<std::string>(std::move(text));
}

Result<std::string> ReadWholeFile(const std::string& path) {
    auto read = ReadFileIfExists(path);
    if (!read) return Result<std::string>::Failure(read.error());
    if (!*read) return Result<std::string>::Failure("cannot open " + path + ": " + std::strerror(ENOENT));
    return std::move(**read);
}

}  // namespace engine
