#include "engine/prefs/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace engine {
namespace {

Status Failed(const std::string& what, const std::string& path, int error) {
    return Status::Failure(what + " " + path + ": " + std::strerror(error));
}

Status WriteAll(int fd, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return Failed("cannot write", path, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return Status();
}

Status SyncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Failed("cannot open directory", dir, errno);
    const int rc = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    return rc == 0 ? Status() : Failed("cannot flush directory", dir, error);
}

}  // namespace

Status WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::filesystem::path target(path);
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return Status::Failure("cannot create directory " + dir + ": " + ec.message());

    std::string tmpName = path + ".tmp-XXXXXX";
    std::vector<char> name(tmpName.begin(), tmpName.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return Failed("cannot create a temporary file beside", path, errno);
    tmpName = name.data();

    Status status = WriteAll(fd, bytes, tmpName);
    if (status && ::fsync(fd) != 0) status = Failed("cannot flush", tmpName, errno);
    if (::close(fd) != 0 && status) status = Failed("cannot close", tmpName, errno);
    if (status && ::rename(tmpName.c_str(), path.c_str()) != 0)
        status = Failed("cannot replace", path, errno);
    if (!status) {
        ::unlink(tmpName.c_str());
        return status;
    }
    return SyncDirectory(dir);
}

}  // namespace engine
