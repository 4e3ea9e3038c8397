#include "engine/core/PrivateDirectories.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

Status MakePrivateDirectories(const std::string& path) {
    namespace fs = std::filesystem;
    // Most calls find the directory there: one look, rather than one per part of the path.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return {};
    fs::path made;
    for (const fs::path& part : fs::path(path).lexically_normal()) {
        made /= part;
        if (part.empty() || part == "." || part == ".." || part == made.root_path()) continue;
        const std::string name = made.string();
        if (::mkdir(name.c_str(), 0700) == 0) {
            // mkdir takes the umask off the mode; the mode is what it must be whatever the umask.
            if (::chmod(name.c_str(), 0700) != 0)
                return Status::Failure("cannot make " + name + " private: " + std::strerror(errno));
            continue;
        }
        const int error = errno;
        if (error == EEXIST && ::stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
        return Status::Failure("cannot create directory " + name + ": " +
                               std::strerror(error == EEXIST ? ENOTDIR : error));
    }
    return {};
}

}  // namespace engine
