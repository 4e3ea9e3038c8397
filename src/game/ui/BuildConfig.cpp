/*
 * Pairs two parallel lists into one device-to-path list, cached in a mutable optional so that the
 * const getter can fill it. Edits to either list after the first read do not reach the pairs
 * already built.
 */
#include "game/ui/BuildConfig.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace splurge {

const BuildConfig::DevicePaths& BuildConfig::BuildPath() const {
    if (buildPath_) return *buildPath_;
    // The list goes into the cache before it is filled, so the errors below are logged on the
    // first read only.
    DevicePaths& paths = buildPath_.emplace();
    if (device.size() != path.size())
        engine::Log::Error("BuildConfig: " + std::to_string(device.size()) + " devices but " +
                           std::to_string(path.size()) + " paths; the unpaired entries are ignored");
    for (std::size_t i = 0; i < std::min(device.size(), path.size()); ++i) {
        const bool known = std::any_of(paths.begin(), paths.end(),
                                       [&](const auto& entry) { return entry.first == device[i]; });
        if (known) {
            engine::Log::Error("BuildConfig: device \"" + device[i] +
                               "\" listed twice; its first path is kept");
            continue;
        }
        paths.emplace_back(device[i], path[i]);
    }
    return *buildPath_;
}

}  // namespace splurge
