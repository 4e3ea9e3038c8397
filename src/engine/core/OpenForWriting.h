#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

enum class WriteMode { Replace, Append };

// A descriptor of the regular file at `path`, opened for writing its content anew or for
// appending, and created with `permissions` (less the umask) when nothing is there. A directory,
// FIFO, device or socket is refused as an error, without blocking on a FIFO that no one reads and
// without opening a device.
Result<int> OpenForWriting(const std::string& path, WriteMode mode, unsigned permissions = 0666);

// Replaces the content of the regular file at `path` with `bytes` (see OpenForWriting).
Status WriteWholeFile(const std::string& path, std::string_view bytes, unsigned permissions = 0666);

}  // namespace engine
