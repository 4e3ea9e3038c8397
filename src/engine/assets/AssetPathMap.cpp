/*
 * Rewrites an address to a relative path by swapping its prefix. The same path check is applied to
 * a non-empty directory when it is mapped, to the address coming in and to the path going out.
 */
#include "engine/assets/AssetPathMap.h"

namespace engine {

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    if (path.size() >= 2 && path[1] == ':') return false;
    if (path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // A trailing separator yields one last empty component. After the final component start is
    // size + 1, which ends the loop before substr could throw.
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        // Only a whole component counts, so "a..b" passes.
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

Status AssetPathMap::MapPrefix(std::string addressPrefix, std::string directory) {
    if (addressPrefix.empty()) return Status::Failure("empty address prefix");
    if (!directory.empty() && !IsSafeRelativePath(directory))
        return Status::Failure("unsafe asset directory \"" + directory + "\"");
    for (auto& m : mappings_) {
        if (m.prefix == addressPrefix) {
            m.directory = std::move(directory);
            return {};
        }
    }
    mappings_.push_back({std::move(addressPrefix), std::move(directory)});
    return {};
}

Result<std::string> AssetPathMap::Resolve(std::string_view address) const {
    if (!IsSafeRelativePath(address))
        return Result<std::string>::Failure("invalid asset address \"" + std::string(address) + "\"");
    const Mapping* best = nullptr;
    // MapPrefix keeps prefixes unique, so two matches cannot tie in length.
    for (auto& m : mappings_)
        if (address.starts_with(m.prefix) && (!best || m.prefix.size() > best->prefix.size())) best = &m;
    std::string relative;
    if (best) {
        relative = best->directory;
        std::string_view rest = address.substr(best->prefix.size());
        // With "Assets/Art/" mapped to "textures", "Assets/Art/hero.png" becomes
        // "textures/hero.png".
        if (!relative.empty() && !rest.empty() && relative.back() != '/') relative += '/';
        relative += rest;
    } else if (address.starts_with(kDefaultPrefix)) {
        relative = address.substr(kDefaultPrefix.size());
    } else {
        relative = address;
    }
    // Checked again because the rewrite can undo the first check: "Assets/" alone becomes empty,
    // and "Assets//x" becomes "/x".
    if (!IsSafeRelativePath(relative))
        return Result<std::string>::Failure("asset address \"" + std::string(address) + "\" names no file");
    return relative;
}

}  // namespace engine
