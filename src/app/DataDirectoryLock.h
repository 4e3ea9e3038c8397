#pragma once

#include <string>

#include "engine/core/Result.h"

namespace splurge {

// An exclusive lock on a data directory, so that a second game or a save command on a directory in
// use is refused instead of losing the other's saves: flock on the file "splurge.lock" in it, held
// while this object lives and given back by the system when the process ends, however it ends (a
// lock left by a process that died never blocks).
class DataDirectoryLock {
public:
    // How the holder uses the directory: a reader that cannot create the lock file in a directory
    // it may not write to goes on without it, as nobody can change the data there either.
    enum class Use { Reads, Writes };

    // The lock, or a failure that names the directory: in use, or no lock to be had.
    static engine::Result<DataDirectoryLock> Take(const std::string& dataDir, Use use);

    DataDirectoryLock(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock& operator=(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;
    ~DataDirectoryLock();

    static constexpr const char* kFileName = "splurge.lock";

private:
    explicit DataDirectoryLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace splurge
