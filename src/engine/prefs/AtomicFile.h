#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

// Replaces the file at `path` with `bytes` so that a crash at any moment leaves either the old or the
// new content: the bytes go to a temporary file in the same directory, which is flushed to disk and
// renamed over `path`, and then the directory is flushed. The directory is created when missing. On
// a failure the old file stays as it was and the temporary file is removed.
Status WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace engine
