#pragma once

#include <optional>
#include <string>

#include "engine/core/Result.h"

namespace engine {

// The whole content of the file at `path`, as bytes; a failure names the path and the reason.
Result<std::string> ReadWholeFile(const std::string& path);

// The same, but a file that does not exist gives nothing rather than a failure.
Result<std::optional<std::string>> ReadFileIfExists(const std::string& path);

}  // namespace engine
