/*
 * Writes files so that a reader finds either the old content or all of the new. The bytes go to a
 * temporary file in the target's directory and are flushed; a rename then gives them the target's
 * name, and a flush of the directory makes that name last. WriteFileAtomically replaces an
 * existing file, while CreateFileAtomically leaves it alone and gives false. Temporaries that a
 * crash leaves behind are recognised by their names and removed by RemoveStaleTemporaries.
 */
#include "engine/prefs/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/core/PrivateDirectories.h"

namespace engine {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
// mkstemp needs six X at the end of its template, and TemporaryTarget counts on the same length.
constexpr std::size_t kTemporaryLetters = 6;

// The error comes as an argument because later calls, such as close, may overwrite errno.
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
        // write may take fewer bytes than asked: if it takes 4 of 10, the next round offers the
        // other 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return Status();
}

std::string ParentDirectory(const std::string& path) {
    const std::filesystem::path target(path);
    // A bare name such as "save.dat" has no parent and lies in the current directory.
    return target.has_parent_path() ? target.parent_path().string() : ".";
}

// Writes `bytes` to a new temporary file beside `path` and flushes it; gives its name.
Result<std::string> WriteTemporary(const std::string& path, std::string_view bytes) {
    using R = Result<std::string>;
    if (Status made = MakePrivateDirectories(ParentDirectory(path)); !made) return R::Failure(made.error());
    std::string tmpName = path + std::string(kTemporaryMark) + std::string(kTemporaryLetters, 'X');
    // mkstemp writes the chosen letters into its argument, so it gets a writable copy ending in a
    // null.
    std::vector<char> name(tmpName.begin(), tmpName.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return R::Failure(Failed("cannot create a temporary file beside", path, errno).error());
    tmpName = name.data();
    Status status = WriteAll(fd, bytes, tmpName);
    // The flush must come before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (status && ::fsync(fd) != 0) status = Failed("cannot flush", tmpName, errno);
    // The descriptor is closed in any case, but the first error is the one reported.
    if (::close(fd) != 0 && status) status = Failed("cannot close", tmpName, errno);
    if (!status) {
        ::unlink(tmpName.c_str());
        return R::Failure(status.error());
    }
    return tmpName;
}

// Gives `from` the name `to` unless `to` is taken: false then. Filesystems without an exclusive
// rename take a hard link, which cannot replace anything either.
Result<bool> RenameIfFree(const std::string& from, const std::string& to) {
#ifdef __EMSCRIPTEN__
    // The browser's file system has neither; its one thread looks and renames with nothing between.
    struct stat info {};
    // lstat does not follow links, so a dangling link also counts as taken.
    if (::lstat(to.c_str(), &info) == 0) return false;
    if (::rename(from.c_str(), to.c_str()) != 0)
        return Result<bool>::Failure(Failed("cannot create", to, errno).error());
    return true;
#else
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    // These two errors mean that the filesystem or the kernel lacks the exclusive rename; others
    // are real failures.
    if (errno != EINVAL && errno != ENOSYS)
        return Result<bool>::Failure(Failed("cannot create", to, errno).error());
    // For a moment the file has both names; removing the old one completes the move.
    if (::link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST) return false;
        return Result<bool>::Failure(Failed("cannot create", to, errno).error());
    }
    ::unlink(from.c_str());
    return true;
#endif
}

}  // namespace

Status WriteFileAtomically(const std::string& path, std::string_view bytes) {
    Result<std::string> tmpName = WriteTemporary(path, bytes);
    if (!tmpName) return Status::Failure(tmpName.error());
    if (::rename(tmpName->c_str(), path.c_str()) != 0) {
        const Status failed = Failed("cannot replace", path, errno);
        ::unlink(tmpName->c_str());
        return failed;
    }
    // A failure here comes after the rename: the new content is in place but may not survive a
    // crash.
    return SyncDirectory(ParentDirectory(path));
}

Result<bool> CreateFileAtomically(const std::string& path, std::string_view bytes) {
    Result<std::string> tmpName = WriteTemporary(path, bytes);
    if (!tmpName) return Result<bool>::Failure(tmpName.error());
    Result<bool> created = RenameIfFree(*tmpName, path);
    // The temporary goes both on an error and when the name was taken.
    if (!created || !*created) {
        ::unlink(tmpName->c_str());
        return created;
    }
    // The file exists by now even if this fails, so a second attempt would give false.
    if (Status synced = SyncDirectory(ParentDirectory(path)); !synced)
        return Result<bool>::Failure(synced.error());
    return true;
}

Status SyncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Failed("cannot open directory", dir, errno);
    const int rc = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    return rc == 0 ? Status() : Failed("cannot flush directory", dir, error);
}

Status SyncFileSystem([[maybe_unused]] const std::string& path) {
#ifdef __EMSCRIPTEN__
    // The browser's file system is in memory; the page copies it to IndexedDB as a whole.
    return Status();
#else
    // Without O_NONBLOCK, opening a pipe could wait for a writer; O_NOCTTY keeps a terminal from
    // becoming the controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return Failed("cannot open", path, errno);
    const int rc = ::syncfs(fd);
    const int error = errno;
    ::close(fd);
    return rc == 0 ? Status() : Failed("cannot flush the filesystem of", path, error);
#endif
}

std::optional<std::string_view> TemporaryTarget(std::string_view fileName) {
    const std::size_t mark = kTemporaryMark.size() + kTemporaryLetters;
    // "save.dat.tmp-a1B2c3" gives "save.dat"; a name with nothing before the mark gives none. The
    // result points into fileName and lives no longer.
    if (fileName.size() <= mark ||
        fileName.substr(fileName.size() - mark, kTemporaryMark.size()) != kTemporaryMark)
        return std::nullopt;
    return fileName.substr(0, fileName.size() - mark);
}

// A temporary still being written matches as well, so no write to these targets may be under way.
void RemoveStaleTemporaries(const std::string& dir,
                            const std::function<bool(std::string_view target)>& ours) {
    DIR* listing = ::opendir(dir.c_str());
    if (!listing) return;
    // Names are copied and removed after the listing, since readdir may reuse its entry and
    // deleting meanwhile could disturb the walk.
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
