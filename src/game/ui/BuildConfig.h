#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/context/ChannelConfig.h"

namespace splurge {

// The record channel builds are made from: which channels and compile symbols are selected and
// where each device's build goes. The running game does not read it.
class BuildConfig {
public:
    using DevicePaths = std::vector<std::pair<std::string, std::string>>;

    std::vector<ChannelConfig> channels;
    std::vector<bool> channelsState;  // per channel: selected for building
    std::vector<int32_t> DateTime{0, 0};
    int32_t BuildIndex = 0;
    std::vector<std::string> Defines;
    std::vector<bool> DefineEnable;  // per symbol
    std::vector<std::string> device;
    std::vector<std::string> path;  // per device
    bool buildAssets = false;

    // Device → path, from the entries of `device` and `path` with the same index, in order; built
    // on the first read and kept afterwards.
    const DevicePaths& BuildPath() const;

private:
    mutable std::optional<DevicePaths> buildPath_;
};

}  // namespace splurge
