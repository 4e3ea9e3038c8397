#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Result.h"

namespace engine {

// The largest file read whole unless the caller asks for less: far beyond any file of the game,
// small enough that a wrong path never exhausts memory.
inline constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

// Why a file could not be read, so that callers can tell a file they cannot read (and must leave
// alone) from one they read and found damaged.
enum class ReadFailure {
    None,
    NotFound,        // nothing at the path
    NotRegularFile,  // a directory, device, pipe or socket
    TooLarge,        // more bytes than the caller's limit
    Unreadable,      // open or read failed (permissions, I/O error, ...)
};

// A Result that also tells which kind of failure it holds.
template <class T>
class [[nodiscard]] ReadResult : public Result<T> {
public:
    ReadResult(T value) : Result<T>(std::move(value)) {}
    static ReadResult Failure(ReadFailure kind, std::string error) {
        return ReadResult(Result<T>::Failure(std::move(error)), kind);
    }
    ReadFailure failure() const { return failure_; }

private:
    ReadResult(Result<T> failed, ReadFailure kind) : Result<T>(std::move(failed)), failure_(kind) {}
    ReadFailure failure_ = ReadFailure::None;
};

// The whole content of the regular file at `path`, as bytes, if it holds at most `maxBytes`; a
// failure names the path and the reason. Directories, devices, pipes and sockets are refused
// without reading (and without blocking on a pipe that has no writer).
ReadResult<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes = kMaxFileBytes);

// The same, but a file that does not exist gives nothing rather than a failure.
ReadResult<std::optional<std::string>> ReadFileIfExists(const std::string& path,
                                                        std::size_t maxBytes = kMaxFileBytes);

}  // namespace engine
