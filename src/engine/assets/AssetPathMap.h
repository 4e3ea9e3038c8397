#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

// Turns asset addresses ("Assets/Art/教学.png") into paths relative to the assets directory.
// Configured prefixes are tried first, the longest match winning ("Assets/Art/" → "textures/");
// otherwise a leading "Assets/" is stripped, and any other relative address is taken as it is.
// Absolute addresses and ".." components are refused, so no address escapes the directory.
class AssetPathMap {
public:
    // Fails (and changes nothing) when `directory` is not a safe relative path.
    Status MapPrefix(std::string addressPrefix, std::string directory);

    Result<std::string> Resolve(std::string_view address) const;

    static constexpr std::string_view kDefaultPrefix = "Assets/";

private:
    struct Mapping {
        std::string prefix;
        std::string directory;
    };
    std::vector<Mapping> mappings_;
};

// True for a non-empty relative path without "..", drive letters or NUL bytes; '\\' counts as a
// separator too, so Windows-style tricks are refused as well.
bool IsSafeRelativePath(std::string_view path);

}  // namespace engine
