#include "engine/prefs/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "engine/core/ReadWholeFile.h"

namespace engine {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;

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

std::string ParentDirectory(const std::string& path) {
    const std::filesystem::path target(path);
    return target.has_parent_path() ? target.parent_path().string() : ".";
}

#ifndef __EMSCRIPTEN__
// `path` + ".tmp-" + six random letters, as mkstemp names its files.
std::string TemporaryName(const std::string& path) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::string name = path + std::string(kTemporaryMark);
    for (std::size_t i = 0; i < kTemporaryLetters; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
    return name;
}
#endif

}  // namespace

Status WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string dir = ParentDirectory(path);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return Status::Failure("cannot create directory " + dir + ": " + ec.message());

    std::string tmpName = path + std::string(kTemporaryMark) + std::string(kTemporaryLetters, 'X');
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

Status LinkAtomically(const std::string& existing, const std::string& path) {
#ifdef __EMSCRIPTEN__
    // The browser's file system has no hard links: the second name gets a copy of the bytes.
    const ReadResult<std::string> bytes = ReadWholeFile(existing);
    if (!bytes) return Status::Failure("cannot copy " + existing + " as " + path + ": " + bytes.error());
    return WriteFileAtomically(path, *bytes);
#else
    std::string tmpName;
    for (int attempt = 0;; ++attempt) {
        tmpName = TemporaryName(path);
        if (::link(existing.c_str(), tmpName.c_str()) == 0) break;
        if (errno != EEXIST || attempt == 100) return Failed("cannot link " + existing + " as", path, errno);
    }
    if (::rename(tmpName.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(tmpName.c_str());
        return Failed("cannot replace", path, error);
    }
    return Status();
#endif
}

Status SyncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Failed("cannot open directory", dir, errno);
    const int rc = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    return rc == 0 ? Status() : Failed("cannot flush directory", dir, error);
}

std::optional<std::string_view> TemporaryTarget(std::string_view fileName) {
    const std::size_t mark = kTemporaryMark.size() + kTemporaryLetters;
    if (fileName.size() <= mark ||
        fileName.substr(fileName.size() - mark, kTemporaryMark.size()) != kTemporaryMark)
        return std::nullopt;
    return fileName.substr(0, fileName.size() - mark);
}

void RemoveStaleTemporaries(const std::string& dir,
                            const std::function<bool(std::string_view target)>& ours) {
    DIR* listing = ::opendir(dir.c_str());
    if (!listing) return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(listing)) {
        const std::optional<std::string_view> target = TemporaryTarget(entry->d_name);
        if (target && ours(*target)) stale.emplace_back(entry->d_name);
    }
    ::closedir(listing);
    for (const std::string& name : stale) {
        const std::string path = dir + "/" + name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(path.c_str());
    }
}

}  // namespace engine
