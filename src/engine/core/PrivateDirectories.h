#pragma once

#include <string>

#include "engine/core/Result.h"

namespace engine {

// Makes the directory `path` and every missing directory above it with mode 0700 whatever the
// umask, so that the game's data can be read and changed by its owner only. Directories that
// exist already are left as they are; something else in the way is a failure that names it.
Status MakePrivateDirectories(const std::string& path);

}  // namespace engine
