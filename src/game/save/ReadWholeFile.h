#pragma once

#include <string>

#include "engine/core/Result.h"

namespace splurge {

// The whole content of the file at `path`, as bytes; a failure names the path and the reason.
engine::Result<std::string> ReadWholeFile(const std::string& path);

}  // namespace splurge
